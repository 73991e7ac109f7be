// The gzip wrapper's archive and copy: its own settings, and the serializer it wraps.
#include "VLNetwork/VLGZIPRequestSerializer.h"

#include "VLUtilities/Core/VLData.h"

#include "HTTP/JSONRequestSerializer.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<VLGZIPRequestSerializer> wrappingJSON() {
    auto json = http::JSONRequestSerializer::serializer();
    json->setValue("inner", "X-Layer");
    json->setTimeoutInterval(30);
    auto gzip = VLGZIPRequestSerializer::serializerWithSerializer(json);
    gzip->setValue("outer", "X-Layer");
    gzip->setValue("velbrin-test", "User-Agent");
    gzip->setTimeoutInterval(7);
    return gzip;
}

ns::URLRequest post() {
    ns::URLRequest request(*ns::URL::URLWithString("https://app.velbrin.localhost/orders"));
    request.setHTTPMethod("POST");
    return request;
}

TEST(VLGZIPRequestSerializerTest, ArchiveKeepsTheWrappedSerializerAndNotItsOwnSettings) {
    VLGZIPRequestSerializer::registerArchivedClasses();
    const auto original = wrappingJSON();
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(original);
    ASSERT_TRUE(data);
    const auto back = std::dynamic_pointer_cast<VLGZIPRequestSerializer>(
        ns::KeyedUnarchiver::unarchivedObjectOfClass<VLGZIPRequestSerializer>(*data));
    ASSERT_TRUE(back);

    // Its own settings start from the defaults; the wrapped one comes back whole.
    const VLGZIPRequestSerializer defaults(nullptr);
    EXPECT_EQ(back->HTTPRequestHeaders(), defaults.HTTPRequestHeaders());
    EXPECT_EQ(back->timeoutInterval(), defaults.timeoutInterval());
    ASSERT_TRUE(back->serializer());
    EXPECT_EQ(back->serializer()->className(), "JSONRequestSerializer");
    EXPECT_EQ(back->serializer()->valueForHTTPHeaderField("X-Layer"), "inner");
    EXPECT_EQ(back->serializer()->timeoutInterval(), 30);

    ns::ErrorPtr error;
    const auto request = back->requestBySerializingRequest(post(), ns::Value::object({{"seats", 2}}), &error);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->valueForHTTPHeaderField("Content-Encoding"), "gzip");
    EXPECT_EQ(request->valueForHTTPHeaderField("X-Layer"), "inner");
    const auto inflated = VLData::gunzippedData(*request->HTTPBody());
    ASSERT_TRUE(inflated);
    EXPECT_EQ(inflated->toString(), R"({"seats":2})");

    // Without a serializer to wrap there is nothing to decode.
    const auto empty =
        ns::KeyedArchiver::archivedDataWithRootObject(std::make_shared<VLGZIPRequestSerializer>(nullptr));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(ns::KeyedUnarchiver::unarchivedObjectOfClass<VLGZIPRequestSerializer>(*empty));
}

TEST(VLGZIPRequestSerializerTest, CopyHasItsOwnSettingsAndTheSameWrappedSerializer) {
    const auto original = wrappingJSON();
    const auto copy = std::dynamic_pointer_cast<VLGZIPRequestSerializer>(original->copy());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->serializer().get(), original->serializer().get());
    EXPECT_EQ(copy->HTTPRequestHeaders(), original->HTTPRequestHeaders());
    EXPECT_EQ(copy->timeoutInterval(), 7);

    copy->setValue("changed", "X-Layer");
    EXPECT_EQ(original->valueForHTTPHeaderField("X-Layer"), "outer");
    const auto request = copy->requestBySerializingRequest(post(), ns::Value::object({{"seats", 2}}), nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->valueForHTTPHeaderField("X-Layer"), "changed");
    EXPECT_EQ(request->valueForHTTPHeaderField("User-Agent"), "velbrin-test");
}

} // namespace
