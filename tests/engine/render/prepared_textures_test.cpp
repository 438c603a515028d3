/*
 * Checks how pictures are decoded on workers ahead of use and queued to be sent, with a callback
 * standing in for the GPU. Prepare puts a texture in the queue and asks for its decode; Send then
 * passes textures on in order until its budget is spent or it meets one still decoding.
 * HeldWorkers and PictureWorkers::Drain fix the moment at which decoding happens, so the results
 * do not hang on timing. The workers and their count of waiting bytes are shared by the process,
 * unlike the queues made here.
 */
#include "engine/render/held_workers.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "support/expected_errors.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace drevan {
namespace {

// Goes through an encoded file because decoding is what is under test. The red value tells
// textures apart, and the second pixel's alpha of 128 shows whether alpha survives.
std::shared_ptr<Texture> PictureOf(uint8_t red) {
    return Texture::FromFile(EncodePng({2, 1, {red, 0, 0, 255, red, 0, 0, 128}}));
}

/// A PNG whose every chunk is whole, so that it is taken, but whose pixels cannot be inflated.
std::string UndecodablePng() {
    std::string file = EncodePng({2, 1, {1, 2, 3, 4, 5, 6, 7, 8}});
    // This is the position of the chunk's type. In a PNG the length stands in the 4 bytes before
    // it, high byte first, the contents follow 4 bytes after it, and the checksum comes after the
    // contents.
    const size_t data = file.find("IDAT");
    size_t length = 0;
    for (int i = 0; i < 4; ++i) {
        length = length << 8 | uint8_t(file[data - 4 + i]);
    }
    for (size_t i = 0; i < length; ++i) {
        file[data + 4 + i] = char(0xff);
    }
    // A PNG chunk's checksum covers its type as well as its contents, hence length + 4 from the
    // type. Without a new one the file would be damaged at the chunk level and might be refused
    // before any inflating.
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(file.data() + data), uInt(length + 4));
    for (int i = 0; i < 4; ++i) {
        file[data + 4 + length + i] = char(checksum >> (24 - 8 * i));
    }
    return file;
}

TEST(PreparedTextures, DecodesOnAWorkerWhatTheMainThreadWouldHave) {
    const auto ahead = PictureOf(200);
    const auto now = PictureOf(200);
    {
        HeldWorkers held;
        ahead->DecodeAhead();
        EXPECT_TRUE(ahead->isDecoding());
    }
    // No Drain is needed: once the hold ends, the decode has to be complete.
    EXPECT_FALSE(ahead->isDecoding());
    EXPECT_TRUE(std::ranges::equal(ahead->pixels(), now->pixels()));
    EXPECT_EQ(ahead->PixelAt(1, 0), Color::FromBytes(200, 0, 0, 128));
}

TEST(PreparedTextures, SendsInTheOrderAskedAndWaitsForOneStillDecoding) {
    PreparedTextures queue;
    const auto first = PictureOf(1);
    const auto second = PictureOf(2);
    const auto third = PictureOf(3);
    std::vector<const Texture*> sent;
    const auto send = [&](const Texture& texture) { sent.push_back(&texture); };
    // Reports no time used, so the budget cannot be what stops Send; only an undecoded picture
    // can.
    const auto nothingSpent = [] { return 0.0; };

    HeldWorkers held;
    queue.Prepare(first);
    queue.Prepare(second);
    queue.Prepare(third);
    queue.Send(3, send, nothingSpent);
    EXPECT_TRUE(sent.empty()) << "the first is not decoded yet";

    held.Release();
    queue.Send(3, send, nothingSpent);
    EXPECT_EQ(sent, (std::vector<const Texture*>{first.get(), second.get(), third.get()}));
    EXPECT_TRUE(queue.empty());
}

TEST(PreparedTextures, SendsWithinTheBudgetAndAtLeastOneAFrame) {
    PreparedTextures queue;
    std::vector<std::shared_ptr<Texture>> textures;
    for (uint8_t red = 0; red < 5; ++red) {
        textures.push_back(PictureOf(red));
        queue.Prepare(textures.back());
    }
    // Send stops at a picture that is still decoding, so everything is decoded first and the
    // budget alone decides the counts.
    PictureWorkers::Drain();
    double spent = 0;
    int sent = 0;
    const auto send = [&](const Texture&) {
        ++sent;
        spent += 2;
    };
    // Each costs 2 of the budget of 3: the second begins at 2 and ends past it, the third is left.
    queue.Send(3, send, [&] { return spent; });
    EXPECT_EQ(sent, 2);
    // A frame that has spent its budget already still sends one.
    spent = 10;
    queue.Send(3, send, [&] { return spent; });
    EXPECT_EQ(sent, 3);
    spent = 0;
    queue.Send(100, send, [&] { return spent; });
    EXPECT_EQ(sent, 5);
}

TEST(PreparedTextures, APictureAskedForTwiceIsDecodedAndSentOnce) {
    PreparedTextures queue;
    const auto shared = PictureOf(7);
    std::shared_ptr<Texture> gone = PictureOf(8);
    queue.Prepare(shared);
    queue.Prepare(gone);
    queue.Prepare(shared);
    // The queue must not keep a texture alive by itself: with its last owner gone, this one is
    // skipped.
    gone.reset();
    PictureWorkers::Drain();
    int sent = 0;
    queue.Send(
        100,
        [&](const Texture& texture) {
            ++sent;
            texture.pixels();
            // Acts as the back end would: reads the pixels, marks the texture as copied and drops
            // the decoded pixels. The mark is what lets the next Prepare skip decoding.
            texture.identity().SetCopied(true);
            texture.DropDecodedPixels();
        },
        [] { return 0.0; });
    EXPECT_EQ(sent, 1) << "once, and nothing for the texture no longer held";

    // The back end has it: asking again neither decodes it again nor waits for anything.
    queue.Prepare(shared);
    EXPECT_FALSE(shared->isDecoding());
    queue.Send(100, [&](const Texture&) { ++sent; }, [] { return 0.0; });
    // A texture already copied is still handed to the callback when asked for again; only its
    // decode is left out.
    EXPECT_EQ(sent, 2);
}

TEST(PreparedTextures, PixelsWaitingToBeSentHoldBackTheWorkersUntilTheyAreSent) {
    constexpr int kSide = 1024;
    constexpr size_t kBytes = size_t{4} * kSide * kSide;
    // How many pictures of 4 MiB fit under the bound. The checks expect the waiting bytes to equal
    // the bound exactly, so it has to be a multiple of a picture's size.
    constexpr int kAhead = int(PictureWorkers::kMostWaitingBytes / kBytes);
    PreparedTextures queue;
    std::vector<std::shared_ptr<Texture>> textures;
    for (int index = 0; index < kAhead + 3; ++index) {
        Picture picture{kSide, kSide, std::vector<uint8_t>(kBytes, 255)};
        // Numbers each picture in its first red byte, so it can be recognised after decoding. This
        // holds as long as there are no more than 256 of them.
        picture.pixels[0] = uint8_t(index);
        textures.push_back(Texture::FromFile(EncodePng(picture)));
        queue.Prepare(textures.back());
    }
    const auto decoding = [&] {
        return std::ranges::count_if(textures, [](const auto& t) { return t->isDecoding(); });
    };
    PictureWorkers::Drain();
    EXPECT_EQ(decoding(), 3) << "those past the bound wait";
    EXPECT_EQ(PictureWorkers::waitingBytes(), PictureWorkers::kMostWaitingBytes);

    // One needed before its turn is decoded where it is needed, and no worker waits on it or decodes it again.
    EXPECT_EQ(ByteColor::From(textures.back()->PixelAt(0, 0)).r, kAhead + 2);
    EXPECT_EQ(decoding(), 2);

    std::vector<const Texture*> sent;
    const auto send = [&](const Texture& texture) {
        sent.push_back(&texture);
        texture.TakeDecodedPixels();
    };
    // A budget of 0 with 1 already spent still sends one picture, the first in the queue.
    queue.Send(0, send, [] { return 1.0; });
    PictureWorkers::Drain();
    EXPECT_EQ(decoding(), 1) << "one sent lets one more begin";
    // One picture left and one came in, so the sum is back at the bound. The one decoded by
    // PixelAt above is not part of it.
    EXPECT_EQ(PictureWorkers::waitingBytes(), PictureWorkers::kMostWaitingBytes);

    // Each round sends what is decoded, which frees room, and Drain lets the workers fill it
    // again, so the pictures held back by the bound get their turn.
    while (!queue.empty()) {
        queue.Send(100, send, [] { return 0.0; });
        PictureWorkers::Drain();
    }
    EXPECT_EQ(PictureWorkers::waitingBytes(), 0u);
    ASSERT_EQ(sent.size(), textures.size()) << "each once, in the order asked";
    for (size_t index = 0; index < textures.size(); ++index) {
        EXPECT_EQ(sent[index], textures[index].get());
        EXPECT_EQ(ByteColor::From(textures[index]->PixelAt(0, 0)).r, index) << "read again from its file";
    }
}

TEST(PreparedTextures, APictureThatFailsToDecodeIsTransparentAndLoggedOnce) {
    // Covers both ways to fail: on a worker, and on the calling thread when PixelAt is the first
    // to need the pixels.
    for (const bool ahead : {true, false}) {
        // Made anew in each round, so the count of messages starts from zero for each way.
        ExpectedErrors errors;
        const auto broken = Texture::FromFile(UndecodablePng());
        if (ahead) {
            broken->DecodeAhead();
        }
        EXPECT_EQ(broken->PixelAt(1, 0), kTransparent) << ahead;
        // Dropping the pixels must not make the texture forget that it failed: the next read is
        // transparent again, DecodeAhead starts nothing, and the single message stays the only
        // one.
        broken->DropDecodedPixels();
        EXPECT_EQ(broken->PixelAt(0, 0), kTransparent) << ahead;
        broken->DecodeAhead();
        EXPECT_FALSE(broken->isDecoding()) << ahead;
        EXPECT_EQ(errors.messages.size(), 1u) << ahead;
    }
}

} // namespace
} // namespace drevan
