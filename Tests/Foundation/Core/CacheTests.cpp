#include "Foundation/Core/Cache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Images = ns::Cache<std::string, std::string>;

std::shared_ptr<std::string> make(const char* text) {
    return std::make_shared<std::string>(text);
}

TEST(Cache, CountLimitDropsTheLeastRecentlyUsed) {
    Images cache;
    cache.setCountLimit(2);
    cache.setObject(make("a"), "1");
    cache.setObject(make("b"), "2");
    ASSERT_TRUE(cache.objectForKey("1")); // "2" is now the least recently used
    cache.setObject(make("c"), "3");
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_FALSE(cache.objectForKey("2"));
    EXPECT_EQ(*cache.objectForKey("1"), "a");

    cache.setObject(make("a2"), "1");
    EXPECT_EQ(*cache.objectForKey("1"), "a2");
    cache.setObject(nullptr, "1");
    EXPECT_FALSE(cache.objectForKey("1"));

    cache.setCountLimit(0);
    for (const char* key : {"4", "5", "6"}) {
        cache.setObject(make(key), key);
    }
    EXPECT_EQ(cache.count(), 4u);
    cache.setCountLimit(1);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_TRUE(cache.objectForKey("6"));
    cache.removeAllObjects();
    EXPECT_EQ(cache.count(), 0u);
}

TEST(Cache, SharedBetweenThreads) {
    Images cache;
    cache.setCountLimit(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&cache, t] {
            for (int i = 0; i < 200; ++i) {
                const std::string key = std::to_string((t * 7 + i) % 20);
                if (auto hit = cache.objectForKey(key)) {
                    EXPECT_EQ(*hit, key);
                } else {
                    cache.setObject(std::make_shared<std::string>(key), key);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_LE(cache.count(), 8u);
}

} // namespace
