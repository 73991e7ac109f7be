#include "Foundation/Net/NetTestSupport.h"

#include "HTTP/DecodedImage.h"
#include "HTTP/ImageDownloader.h"
#include "HTTP/ImageResponseSerializer.h"

#include <gtest/gtest.h>

using namespace nettest;

namespace {

class ImageDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto manager = std::make_shared<http::SessionManager>(sandboxConfiguration());
        manager->setResponseSerializer(http::ImageResponseSerializer::serializer());
        downloader_ = std::make_shared<http::ImageDownloader>(manager);
    }

    static ns::URLRequest image(const std::string& query = "") {
        return ns::URLRequest(appURL("/sandbox/image.png" + query));
    }

    std::shared_ptr<http::ImageDownloader> downloader_;
    std::vector<std::string> events_;

    http::ImageDownloader::Success success(const std::string& name) {
        return [this, name](const ns::URLRequest&, const ns::HTTPURLResponsePtr& response,
                            const std::shared_ptr<ns::Object>& image) {
            EXPECT_TRUE(ns::DispatchQueue::isMainThread());
            EXPECT_TRUE(std::dynamic_pointer_cast<http::DecodedImage>(image));
            events_.push_back(name + (response ? ":network" : ":cache"));
        };
    }
    http::ImageDownloader::Failure failure(const std::string& name) {
        return [this, name](const ns::URLRequest&, const ns::HTTPURLResponsePtr&, const ns::ErrorPtr& error) {
            events_.push_back(name + ":failed " + std::to_string(error ? error->code() : 0));
        };
    }
};

TEST_F(ImageDownloaderTest, SecondRequestComesFromTheMemoryCache) {
    downloader_->downloadImageForURLRequest(image("?n=1"), success("first"), failure("first"));
    ASSERT_TRUE(waitFor([&] { return events_.size() == 1; }));
    const auto requests = server().requestCount();
    downloader_->downloadImageForURLRequest(image("?n=1"), success("second"), failure("second"));
    ASSERT_TRUE(waitFor([&] { return events_.size() == 2; }));
    EXPECT_EQ(events_, (std::vector<std::string>{"first:network", "second:cache"}));
    EXPECT_EQ(server().requestCount(), requests);
    EXPECT_GT(downloader_->imageCache()->memoryUsage(), 0u);
}

TEST_F(ImageDownloaderTest, WaitsForTheSameImageShareOneDownload) {
    const auto requests = server().requestCount();
    downloader_->downloadImageForURLRequest(image("?delay=200"), success("a"), failure("a"));
    const auto cancelled = downloader_->downloadImageForURLRequest(image("?delay=200"), success("b"), failure("b"));
    downloader_->downloadImageForURLRequest(image("?delay=200"), success("c"), failure("c"));
    EXPECT_EQ(downloader_->activeDownloadCount(), 1u);
    downloader_->cancelTaskForImageDownloadReceipt(cancelled);
    ASSERT_TRUE(waitFor([&] { return events_.size() == 2; }));
    EXPECT_EQ(events_, (std::vector<std::string>{"a:network", "c:network"}));
    EXPECT_EQ(server().requestCount(), requests + 1);
}

TEST_F(ImageDownloaderTest, AReceiverWaitsForItsLatestImageOnly) {
    const std::uintptr_t view = 0x1234;
    downloader_->setImageForReceiver(view, image("?delay=300&v=old"), success("old"), failure("old"));
    downloader_->setImageForReceiver(view, image("?v=new"), success("new"), failure("new"));
    EXPECT_EQ(downloader_->activeURLForReceiver(view), image("?v=new").url().absoluteString());
    ASSERT_TRUE(waitFor([&] { return events_.size() == 1 && downloader_->activeDownloadCount() == 0; }));
    waitFor([] { return false; }, 0.4);
    EXPECT_EQ(events_, (std::vector<std::string>{"new:network"}));
    EXPECT_FALSE(downloader_->activeURLForReceiver(view));

    downloader_->setImageForReceiver(view, ns::URLRequest(appURL("/sandbox/fault/status/404")), success("missing"),
                                     failure("missing"));
    ASSERT_TRUE(waitFor([&] { return events_.size() == 2; }));
    EXPECT_EQ(events_[1], "missing:failed " + std::to_string(ns::NSURLErrorBadServerResponse));
}

} // namespace
