/*
 * Exercises Texture2D and the PNG codec under it, from single pixel reads and writes to whole
 * images encoded and loaded again. Pixels are written, encoded to PNG bytes, decoded and compared
 * as Color32 lists, which run from the bottom row up although the file stores the top row first.
 * Damaged input is covered too: it must be refused with a message and leave an existing texture as
 * it was.
 */
#include "engine/asset/Texture2D.h"

#include "engine/asset/PngCodec.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace Texture2DTestLocal {

namespace {

using namespace Engine;

TEST(Texture2D, PngRoundTripKeepsEveryPixel) {
    Texture2D original(3, 2, "drawn");
    // The alpha values include 0 and 128 with full colour beside them, so a codec that multiplied
    // by alpha or dropped the colour of clear pixels would fail.
    const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                         {10, 20, 30, 40},  {250, 251, 252, 253}, {1, 2, 3, 4}};
    ASSERT_TRUE(original.SetPixels32(pixels));
    const auto png = original.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    auto loaded = Texture2D::FromPNG("loaded", png, "test");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->GetPixels32(), pixels);

    // Starts at 1 x 1, so the load has to replace the size as well as the pixels.
    Texture2D reloaded(1, 1);
    ASSERT_TRUE(reloaded.LoadImage(png));
    EXPECT_EQ(reloaded.GetPixels32(), pixels);
}

TEST(Texture2D, PixelZeroZeroIsTheBottomLeftOfTheImage) {
    // In the file the first row is the top one.
    PngCodec::Image image{2, 2, {9, 9, 9, 255, 8, 8, 8, 255, 1, 1, 1, 255, 2, 2, 2, 255}};
    std::string error;
    const auto png = PngCodec::Encode(image, error);
    ASSERT_TRUE(png) << error;
    auto t = Texture2D::FromPNG("t", *png, "test");
    ASSERT_TRUE(t);
    // The rows come out swapped: the file's second row (1, 2) fills indices 0 and 1, and its first
    // row (9, 8) fills 2 and 3. Pixel (0, 1) is index 1 * 2 + 0 = 2, the 9.
    EXPECT_EQ(t->GetPixels32(), (std::vector<Color32>{{1, 1, 1, 255}, {2, 2, 2, 255}, {9, 9, 9, 255}, {8, 8, 8, 255}}));
    EXPECT_EQ(t->GetPixel32(0, 1), Color32(9, 9, 9, 255));
}

TEST(Texture2D, ReadsClampToTheEdgeAndWritesOutsideAreIgnored) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color(1, 0, 0, 1));
    t.SetPixel(1, 1, Color(0, 0, 1, 1));
    // Unchecked, these two writes would stay inside the buffer and hit a wrong pixel: (2, 0) is
    // index 2 and (-1, 1) is index 1. Both must still read as zero below.
    t.SetPixel(2, 0, Color(0, 1, 0, 1));
    t.SetPixel(-1, 1, Color(0, 1, 0, 1));
    EXPECT_EQ(t.GetPixel(-5, -5), Color(1, 0, 0, 1));
    EXPECT_EQ(t.GetPixel(9, 9), Color(0, 0, 1, 1));
    EXPECT_EQ(t.GetPixels32(), (std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 255, 255}}));
}

TEST(Texture2D, ApplyRecordsTheUploadOfChanges) {
    Texture2D t(1, 1);
    // Settles the state a new texture starts with, so the flag checked next can only come from
    // SetPixel.
    t.Apply();
    t.SetPixel(0, 0, Color(1, 1, 1, 1));
    EXPECT_TRUE(t.hasUnappliedChanges());
    t.Apply();
    EXPECT_FALSE(t.hasUnappliedChanges());
}

TEST(Texture2D, BadImageBytesFailWithoutChangingTheTexture) {
    Debug::SetConsoleEnabled(false);
    Texture2D t(1, 1);
    t.SetPixel32(0, 0, Color32(5, 6, 7, 8));
    const std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    LogCapture log;
    EXPECT_FALSE(t.LoadImage(garbage));
    EXPECT_FALSE(Texture2D::FromPNG("x", garbage, "where"));
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(5, 6, 7, 8));
    // One error from each of the two failed calls; only FromPNG was given the "where" that
    // prefixes its message.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "where: not a readable PNG"));
    Debug::SetConsoleEnabled(true);
}

// A few hundred bytes that claim 8000 x 8000 pixels are refused before the 256 MB buffer is
// made; an image that really is that big and compresses well still loads.
TEST(PngCodec, AHeaderClaimingMorePixelsThanTheDataCanHoldIsRefusedUpFront) {
    std::string error;
    const PngCodec::Image small{1, 1, {1, 2, 3, 4}};
    std::vector<std::uint8_t> png = *PngCodec::Encode(small, error);
    // IHDR's width and height follow the signature (8), the length (4) and the type (4); its
    // checksum covers the type and the 13 data bytes.
    for (size_t at : {16u, 20u}) {
        png[at] = 0x00, png[at + 1] = 0x00, png[at + 2] = 0x1f, png[at + 3] = 0x40;  // 8000
    }
    // The checksum must match the altered header, so that the refusal comes from the size check
    // and not from a damaged chunk. The 17 bytes from offset 12 end at 28, and the checksum is
    // stored at 29 with its highest byte first.
    const auto crc = static_cast<std::uint32_t>(crc32(0, &png[12], 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    EXPECT_FALSE(PngCodec::Decode(png, error));
    EXPECT_EQ(error, "image data too short for its size");

    // 16,000,000 zero bytes shrink to a tiny part of that, so a size check that allowed too little
    // compression would wrongly refuse this image.
    const PngCodec::Image big{2000, 2000, std::vector<std::uint8_t>(2000 * 2000 * 4, 0)};
    const auto bigPng = PngCodec::Encode(big, error);
    ASSERT_TRUE(bigPng);
    const auto decoded = PngCodec::Decode(*bigPng, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 2000);
}

}  // namespace

}  // namespace Texture2DTestLocal
