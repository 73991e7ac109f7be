#include "Foundation/IO/Data.h"

#include "Foundation/Core/Error.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using ns::Data;

TEST(Data, TextAndUtf8Validity) {
    EXPECT_EQ(Data::fromString("héllo").utf8String(), "héllo");
    const std::uint8_t invalid[][4] = {{0xC3, 0x28}, {0xE0, 0x80, 0x80}, {0xED, 0xA0, 0x80}, {0xF4, 0x90, 0x80, 0x80}};
    const std::size_t lengths[] = {2, 3, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Data(invalid[i], lengths[i]).utf8String()) << i;
    }
    const std::uint8_t truncated[] = {'a', 0xE2, 0x82};
    EXPECT_FALSE(Data(truncated, 3).utf8String());
}

TEST(Data, Base64Table) {
    // RFC 4648 test vectors.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Data::fromString(plain).base64EncodedString(), encoded);
        EXPECT_EQ(Data::fromBase64(encoded), Data::fromString(plain)) << encoded;
    }
    const std::uint8_t high[] = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Data(high, 3).base64EncodedString(), "+/+/");
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!", "Zg==Zg==", "Zm 9v", "=Zg="}) {
        EXPECT_FALSE(Data::fromBase64(bad)) << bad;
    }
    EXPECT_EQ(Data::fromBase64("Zm9v\r\nYmFy", true), Data::fromString("foobar"));
}

TEST(Data, Hex) {
    const std::uint8_t bytes[] = {0x00, 0xAB, 0x7F};
    EXPECT_EQ(Data(bytes, 3).hexString(), "00ab7f");
    EXPECT_EQ(Data(bytes, 3).description(), "{length = 3, bytes = 0x00ab7f}");
    EXPECT_EQ(Data::fromHex("00AB7f"), Data(bytes, 3));
    EXPECT_FALSE(Data::fromHex("abc"));
    EXPECT_FALSE(Data::fromHex("zz"));
}

TEST(Data, CompressionRoundTripsAndRefusesDamage) {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "event " + std::to_string(i) + ";";
    }
    const Data original = Data::fromString(text);
    for (auto format : {Data::Compression::Gzip, Data::Compression::Zlib, Data::Compression::RawDeflate}) {
        const Data packed = original.compressed(format);
        EXPECT_LT(packed.length(), original.length());
        EXPECT_EQ(packed.decompressed(format), original);
    }
    const Data gz = original.gzipped();
    EXPECT_TRUE(gz.isGzipped());
    EXPECT_EQ(gz.gunzipped(), original);
    EXPECT_EQ(original.compressed(Data::Compression::Zlib).gunzipped(), original);
    EXPECT_EQ(Data().gzipped().gunzipped(), Data());

    EXPECT_FALSE(gz.subdata(0, gz.length() / 2).gunzipped()) << "truncated";
    EXPECT_FALSE(gz.subdata(0, gz.length() - 4).gunzipped()) << "missing trailer";
    std::vector<std::uint8_t> flipped = gz.vector();
    flipped[flipped.size() / 2] ^= 0xFF;
    EXPECT_FALSE(Data(flipped).gunzipped()) << "corrupt body";
    EXPECT_FALSE(Data::fromString("not compressed at all").gunzipped());
    EXPECT_FALSE(Data().gunzipped());
}

TEST(Data, Digests) {
    EXPECT_EQ(Data::fromString("abc").sha1().hexString(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Data::fromString("abc").sha256().hexString(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Data().sha256().hexString(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Data, HmacSha256Rfc4231) {
    struct Case {
        std::string key;
        std::string data;
        const char* mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Data::fromString(c.data).hmacSHA256(Data::fromString(c.key)).hexString(), c.mac);
    }
}

TEST(Data, RandomBytes) {
    EXPECT_EQ(Data::randomBytes(32).length(), 32u);
    EXPECT_NE(Data::randomBytes(32), Data::randomBytes(32));
    EXPECT_TRUE(Data::randomBytes(0).isEmpty());
}

TEST(Data, FilesAtomicWriteAndErrors) {
    namespace fs = std::filesystem;
    const std::string folder = vltest::temporaryRoot() + "/data-files";
    fs::create_directories(folder);
    const std::string path = folder + "/blob.bin";
    ASSERT_TRUE(Data::fromString("first").writeToFile(path));
    ASSERT_TRUE(Data::fromString("second").writeToFile(path, true, 0600));
    EXPECT_EQ(Data::contentsOfFile(path), Data::fromString("second"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nothing is left behind beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    ns::ErrorPtr error;
    EXPECT_FALSE(Data::contentsOfFile(folder + "/missing", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), ns::NSCocoaErrorDomain);
    EXPECT_EQ(error->code(), 260);
    error.reset();
    EXPECT_FALSE(Data::fromString("x").writeToFile(folder + "/no/such/folder/file", true, 0644, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 4);
}
