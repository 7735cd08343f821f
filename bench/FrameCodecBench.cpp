#include "bench/AllocationCounter.h"
#include "net/connection/FrameCodec.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr com::sorel::crypt::AESCipher::Key BenchKey = {0x3c, 0x91, 0x0e, 0x77, 0xa4, 0x12, 0x5b, 0xd8,
                                                        0x60, 0x2f, 0xe3, 0x49, 0x8a, 0xc5, 0x1d, 0xb6};

std::vector<std::uint8_t> SeededBody(std::size_t size) {
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> body(size);
    for (auto& b : body) b = static_cast<std::uint8_t>(byte(random));
    return body;
}

// The reference: OpenSSL's AES-128-ECB with PKCS#7, contexts set up once, enciphering and
// deciphering the same body into buffers made beforehand: the cipher work of one frame each way.
struct RawAes {
    RawAes() : encrypt(EVP_CIPHER_CTX_new()), decrypt(EVP_CIPHER_CTX_new()) {
        EVP_EncryptInit_ex(encrypt, EVP_aes_128_ecb(), nullptr, BenchKey.data(), nullptr);
        EVP_DecryptInit_ex(decrypt, EVP_aes_128_ecb(), nullptr, BenchKey.data(), nullptr);
    }
    ~RawAes() {
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
    }
    int RoundTrip(const std::vector<std::uint8_t>& body, std::vector<std::uint8_t>& sealed, std::vector<std::uint8_t>& opened) {
        int a = 0, b = 0, c = 0, d = 0;
        EVP_EncryptInit_ex(encrypt, nullptr, nullptr, nullptr, nullptr);
        EVP_EncryptUpdate(encrypt, sealed.data(), &a, body.data(), static_cast<int>(body.size()));
        EVP_EncryptFinal_ex(encrypt, sealed.data() + a, &b);
        EVP_DecryptInit_ex(decrypt, nullptr, nullptr, nullptr, nullptr);
        EVP_DecryptUpdate(decrypt, opened.data(), &c, sealed.data(), a + b);
        EVP_DecryptFinal_ex(decrypt, opened.data() + c, &d);
        return c + d;
    }
    EVP_CIPHER_CTX* encrypt;
    EVP_CIPHER_CTX* decrypt;
};

// One AES frame framed by the sender and decoded by the receiver, as over a connection: header,
// checksum both ways, the receive buffer and the body handed out. Each iteration times a block
// of codec round trips and then a block of raw ones, so both see the same machine load; the
// ratio is taken between the fastest blocks.
void BM_FrameCodecAesRoundTrip(benchmark::State& state) {
    constexpr int Block = 32;
    const auto body = SeededBody(static_cast<std::size_t>(state.range(0)));
    Net::FrameCodec sender{com::sorel::crypt::AESCipher(BenchKey)};
    Net::FrameCodec receiver{com::sorel::crypt::AESCipher(BenchKey)};
    std::vector<std::uint8_t> wire;
    wire.reserve(body.size() + 64);
    RawAes raw;
    std::vector<std::uint8_t> sealed(body.size() + 16);
    std::vector<std::uint8_t> opened(body.size() + 16);

    {
        sender.PacketEncrpt(7201, Net::PACKET_ENCRYPT_TYPE::pET_AES, body, wire);
        receiver.Feed(wire);
        if (receiver.Next().frame.body != body) {
            state.SkipWithError("frame did not round-trip");
            return;
        }
    }

    using Clock = std::chrono::steady_clock;
    double codecBest = 1e300;
    double rawBest = 1e300;
    std::uint64_t codecAllocations = 0;
    for (auto _ : state) {
        const Bench::AllocationScope allocations;
        const auto codecStart = Clock::now();
        for (int i = 0; i < Block; ++i) {
            wire.clear();
            sender.PacketEncrpt(7201, Net::PACKET_ENCRYPT_TYPE::pET_AES, body, wire);
            receiver.Feed(wire);
            Net::FrameResult result = receiver.Next();
            if (result.status != Net::FrameResult::Status::Frame || result.frame.body.size() != body.size()) {
                state.SkipWithError("frame did not round-trip");
                return;
            }
            benchmark::DoNotOptimize(result.frame.body.data());
        }
        const auto codecEnd = Clock::now();
        codecAllocations += allocations.Made();
        for (int i = 0; i < Block; ++i) benchmark::DoNotOptimize(raw.RoundTrip(body, sealed, opened));
        const auto rawEnd = Clock::now();
        codecBest = std::min(codecBest, std::chrono::duration<double, std::nano>(codecEnd - codecStart).count() / Block);
        rawBest = std::min(rawBest, std::chrono::duration<double, std::nano>(rawEnd - codecEnd).count() / Block);
    }

    const auto frames = state.iterations() * Block;
    state.counters["codec_ns"] = codecBest;
    state.counters["raw_aes_ns"] = rawBest;
    // The codec's speed as a share of raw AES over the same bytes: at least 0.5 is the goal.
    state.counters["speed_vs_raw_aes"] = codecBest > 0 ? rawBest / codecBest : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(codecAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameCodecAesRoundTrip)->Arg(37)->Arg(1021)->Arg(16381)->Arg(65519);

}  // namespace
