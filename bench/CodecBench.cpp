// The per-save cipher and JSON costs for a record of about 4 KB.
#include <benchmark/benchmark.h>

#include "Engine/Codec/Aes.h"
#include "Engine/Codec/Base64.h"
#include "Engine/Codec/BZip2.h"
#include "Engine/Codec/Json.h"

namespace {

// The key text has 32 characters, the length of an AES-256 key, and the IV text 16, one AES block.
// Both are passed to the cipher in Base64 form.
const std::string kKey = Engine::Base64::encode(std::string("0123456789abcdef0123456789abcdef"));
const std::string kIv = Engine::Base64::encode(std::string("abcdef0123456789"));

struct FishSlot {
    int fishId = 0;
    std::string startTime = "03/07/2025 18:05:09";
    std::optional<Engine::Vector3> aquariumPos = Engine::Vector3(1, 2, 3);
    TIDECREST_JSON_FIELDS(FishSlot, fishId, startTime, aquariumPos)
};

struct Record {
    int tableId = 7;
    int64_t safeGold = 123456789;
    std::vector<int> fishIds;
    std::vector<FishSlot> slots;
    TIDECREST_JSON_FIELDS(Record, tableId, safeGold, fishIds, slots)
};

// The contents are fixed, ids 1000 to 1119 and slots 0 to 39, so runs stay comparable.
Record sampleRecord() {
    Record r;
    for (int i = 0; i < 120; ++i) r.fishIds.push_back(1000 + i);
    for (int i = 0; i < 40; ++i) r.slots.push_back(FishSlot{i});
    return r;
}

std::string fourKilobytes() {
    std::string text = Engine::Json::write(sampleRecord());
    // Pads with spaces or cuts to exactly 4096 bytes. A cut would break the JSON, so this text
    // goes to the ciphers and the compressor, while the JSON read below takes the unpadded text.
    text.resize(4096, ' ');
    return text;
}

void BM_AesBase64Encrypt4K(benchmark::State& state) {
    std::string text = fourKilobytes();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Aes::encryptText(text, kIv, kKey));
    // Counts the plain text, 4096 bytes for each iteration, so the encrypt and decrypt rates can
    // be compared.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_AesBase64Encrypt4K);

void BM_AesBase64Decrypt4K(benchmark::State& state) {
    // Encrypted once outside the loop, so the timing covers decryption alone.
    std::string cipher = Engine::Aes::encryptText(fourKilobytes(), kIv, kKey);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Aes::decryptText(cipher, kIv, kKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_AesBase64Decrypt4K);

void BM_JsonWriteRecord(benchmark::State& state) {
    Record r = sampleRecord();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::write(r));
}
BENCHMARK(BM_JsonWriteRecord);

void BM_JsonReadRecord(benchmark::State& state) {
    std::string text = Engine::Json::write(sampleRecord());
    for (auto _ : state) {
        // A new Record for each pass makes the vectors grow from empty each time; building and
        // destroying it is part of the measured cost.
        Record r;
        benchmark::DoNotOptimize(Engine::Json::readLenient(text, r).ok);
    }
}
BENCHMARK(BM_JsonReadRecord);

void BM_BZip2Level3RoundTrip4K(benchmark::State& state) {
    std::string text = fourKilobytes();
    for (auto _ : state) {
        // Packing and unpacking are timed together, so the result is the cost of the pair.
        Engine::Bytes packed = Engine::BZip2::compress(Engine::asBytes(text), 3);
        benchmark::DoNotOptimize(Engine::BZip2::decompress(packed));
    }
}
BENCHMARK(BM_BZip2Level3RoundTrip4K);

}  // namespace

BENCHMARK_MAIN();
