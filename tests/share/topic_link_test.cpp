/*
 * Turns topics into link codes and back, and checks that damaged or oversized input is refused
 * with the right reason. Encode makes the bare code, MakeLink puts it behind a page address, and
 * Decode accepts either and reports through a Refusal. Code() packs payloads that Encode would not
 * make, and ReadQr() draws a QR code as a picture for zbar to read, so the camera path is checked
 * by an independent reader.
 */
#include <gtest/gtest.h>
#include <zbar.h>

#include <string>

#include "content/ContentTestEnv.h"
#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "content/XMLFileSaver.h"
#include "editor/TopicImport.h"
#include "platform/share/Packing.h"
#include "platform/share/QrCode.h"

namespace {

using game::SharedTopic;
using game::TopicLink::Refusal;
namespace TopicLink = game::TopicLink;

// Dog has an empty language, which differs from the topic's Farsi and has to come back empty.
SharedTopic Sample() {
    SharedTopic t;
    t.name = "مهمونی 🎉 Party";
    t.language = "Farsi";
    // A half-space (ZWNJ), a joined emoji family, Finglish and English side by side.
    t.words = {{"می‌خوام برم", "Farsi"},
               {"👨‍👩‍👧‍👦 family photo", "English"},
               {"Khoshgel-e shahr", "Finglish"},
               {"Dog", ""}};
    return t;
}

TEST(TopicLinkTest, RoundTripKeepsEveryByteAndLanguage) {
    const SharedTopic topic = Sample();
    // The address already has a query and a fragment: the query must survive, while "#old" gives
    // way to "#t=".
    const std::string link = TopicLink::MakeLink("https://example.test/game/?x=1#old", topic);
    EXPECT_EQ(link.rfind("https://example.test/game/?x=1#t=", 0), 0u) << link;
    // Three forms a player may paste: the whole link, the bare code, and the link with blanks and
    // a line break around it.
    for (const std::string& pasted : {link, TopicLink::Encode(topic), "  " + link + "\n"}) {
        Refusal why = Refusal::DAMAGED;
        const auto back = TopicLink::Decode(pasted, &why);
        ASSERT_TRUE(back) << pasted;
        EXPECT_EQ(why, Refusal::NONE);
        EXPECT_EQ(*back, topic);
    }
    EXPECT_TRUE(TopicLink::LooksLikeLink(link));
    EXPECT_TRUE(TopicLink::LooksLikeLink(TopicLink::Encode(topic)));
    EXPECT_FALSE(TopicLink::LooksLikeLink("Animals"));
    EXPECT_FALSE(TopicLink::LooksLikeLink("My friends and their strange pets"));
    // One long word of the code's letters is still a name.
    EXPECT_FALSE(TopicLink::LooksLikeLink(std::string(41, 'a')));
    EXPECT_FALSE(TopicLink::LooksLikeLink("Supercalifragilisticexpialidocious"));
}

// Packs a payload by hand, as a foreign or hostile sender could.
std::string Code(const std::string& payload, int version = 1) {
    // The version byte stands before the compressed data, not inside it, so it can be read without
    // unpacking. Base64url then covers both.
    return platform::Base64UrlEncode(std::string(1, static_cast<char>(version)) +
                                     platform::Deflate(payload));
}

TEST(TopicLinkTest, HostileLinksAreRefusedWithTheirReason) {
    const std::string good = TopicLink::Encode(Sample());
    std::string manyWords = R"({"n":"Many","w":[)";
    // Gives "w0","w1" up to "w9999", with a comma before each but the first. The words all differ,
    // so dropping duplicates could not bring the count down.
    for (int i = 0; i < 10000; ++i) manyWords += (i ? ",\"w" : "\"w") + std::to_string(i) + "\"";
    manyWords += "]}";
    // Cases that start from `good` differ from a working code in one way. Cutting to size / 4 * 4
    // + 1 leaves a last group of one character, for example 41 of 42, and its 6 bits cannot make a
    // byte. The case past the unpacking cap is one letter repeated, which compresses so well that
    // the length limit on the code does not catch it.
    const struct {
        const char* what;
        std::string text;
        Refusal why;
    } cases[] = {
        {"empty", "", Refusal::NOT_A_LINK},
        {"a page without a topic", "https://example.test/#t=", Refusal::NOT_A_LINK},
        {"outside the alphabet", good.substr(0, 10) + "+/" + good.substr(12), Refusal::NOT_A_LINK},
        {"padding", good + "==", Refusal::NOT_A_LINK},
        {"truncated", good.substr(0, good.size() - 7), Refusal::DAMAGED},
        {"one character short of a byte", good.substr(0, good.size() / 4 * 4 + 1),
         Refusal::NOT_A_LINK},
        {"too long before decoding", std::string(TopicLink::kMaxCodeLength + 1, 'A'),
         Refusal::TOO_LONG},
        {"a newer version", Code(R"({"n":"A","w":["b"]})", 2), Refusal::NEWER_VERSION},
        {"version zero", Code(R"({"n":"A","w":["b"]})", 0), Refusal::DAMAGED},
        {"not JSON", Code("n=A;w=b"), Refusal::DAMAGED},
        {"bad UTF-8", Code("{\"n\":\"\xC3\x28\",\"w\":[\"b\"]}"), Refusal::DAMAGED},
        {"a lone surrogate", Code(R"({"n":"\ud800","w":["b"]})"), Refusal::DAMAGED},
        {"wrong types", Code(R"({"n":7,"w":["b"]})"), Refusal::DAMAGED},
        {"a word of the wrong shape", Code(R"({"n":"A","w":[["b"]]})"), Refusal::DAMAGED},
        {"bytes after the stream", good + "AAAA", Refusal::DAMAGED},
        {"10,000 words", Code(manyWords), Refusal::TOO_MANY_WORDS},
        {"unpacks past the cap",
         Code("{\"n\":\"" + std::string(TopicLink::kMaxUnpackedBytes, 'a') + "\",\"w\":[]}"),
         Refusal::DAMAGED},
    };
    for (const auto& c : cases) {
        // Reset for each case; no case expects NONE, so a Decode that leaves the reason unset
        // fails.
        Refusal why = Refusal::NONE;
        EXPECT_FALSE(TopicLink::Decode(c.text, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
}

// The code's modules as an 8-bit picture with a quiet zone, read back by zbar.
std::string ReadQr(const platform::QrCode& qr) {
    // Sizes in pixels: a code of 21 modules gives (21 + 8) * 4 = 116 a side.
    const int scale = 4, quiet = 4, side = (qr.size + 2 * quiet) * scale;
    // Starts all white, so the quiet zone and the light modules need no drawing.
    std::vector<unsigned char> pixels(static_cast<size_t>(side) * side, 255);
    // Each dark module becomes a block of 4 by 4 pixels, shifted by the quiet zone: module (0, 0)
    // covers pixels 16 to 19 both ways.
    for (int y = 0; y < qr.size; ++y)
        for (int x = 0; x < qr.size; ++x)
            if (qr.Dark(x, y))
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        pixels[static_cast<size_t>((y + quiet) * scale + dy) * side +
                               (x + quiet) * scale + dx] = 0;
    zbar::ImageScanner scanner;
    // Switches off all kinds of code first, then QR alone back on, so nothing in the picture is
    // taken for a barcode.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // Asks for the raw bytes, without zbar's guess at a text encoding.
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    // The image refers to `pixels` without copying it, so the buffer has to outlive the scan.
    zbar::Image image(side, side, "Y800", pixels.data(), pixels.size());
    // Zero means nothing was found and a negative number an error; both give an empty string,
    // which then fails the comparison with the link.
    if (scanner.scan(image) <= 0) return {};
    return image.symbol_begin()->get_data();
}

TEST(TopicLinkTest, QrCodeReadsBackAsTheLink) {
    SharedTopic topic = Sample();
    // With the four of Sample() this makes 64 words, a large topic that must still fit a version a
    // camera can read.
    for (int i = 0; i < 60; ++i)
        topic.words.push_back({"کلمه‌ی شماره " + std::to_string(i), "Farsi"});
    const std::string link = TopicLink::MakeLink("https://example.test/", topic);
    const auto qr = platform::MakeQrCode(link);
    ASSERT_TRUE(qr);
    EXPECT_LE(qr->version, platform::kMaxReadableQrVersion);
    EXPECT_EQ(ReadQr(*qr), link);
    const auto back = TopicLink::Decode(ReadQr(*qr));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, topic);

    // A short link gets more correction than the least, at no cost in size.
    const std::string code = TopicLink::Encode({"A", "", {{"b", ""}}});
    const auto small = platform::MakeQrCode(code);
    ASSERT_TRUE(small);
    // L is the lowest of the four correction levels.
    EXPECT_NE(small->level, 'L');
    EXPECT_LE(small->version, 3);
    EXPECT_EQ(ReadQr(*small), code);
}

TEST(TopicLinkTest, TooLargeForACameraHasNoQrCode) {
    SharedTopic topic{"Big", "", {}};
    // Words that do not compress: a camera cannot read what they make.
    unsigned seed = 7;
    // Makes 4,800 letters from a fixed seed, so the words are the same on each run. The unsigned
    // arithmetic wraps around by definition.
    for (int i = 0; i < 400; ++i) {
        std::string w;
        for (int k = 0; k < 12; ++k)
            w += static_cast<char>('a' + (seed = seed * 1103515245u + 12345u) % 26);
        topic.words.push_back({w, ""});
    }
    const std::string link = TopicLink::MakeLink("https://example.test/", topic);
    // No code is returned at all, rather than one too dense to read.
    EXPECT_FALSE(platform::MakeQrCode(link));
    EXPECT_TRUE(TopicLink::Decode(link));  // the link alone still carries it
}

}  // namespace
