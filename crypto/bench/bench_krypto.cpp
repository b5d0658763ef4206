// SPDX-License-Identifier: GPL-3.0-or-later
// libKrypto beside OpenSSL doing the same work in the same run. Ciphers and digests run over
// 32 MiB; the ciphers are measured on their CBC routines with the output buffer allocated once,
// as OpenSSL's EVP calls are. At the end a table gives our throughput as a share of OpenSSL's,
// from the CPU time of each (single-threaded) run: on a loaded machine the wall time mostly
// measures the waits for a core.
#include "crypto/krypto.h"
#include "crypto/src/aes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <random>
#include <string>
#include <vector>

namespace
{

// Each benchmark is registered under a "krypto/" or "openssl/" name, and pairs that share the rest
// of the name do the same work. Both sides read inputs from lazily built statics, filled from
// fixed seeds, so the bytes are the same in every run. RatioReporter gathers the CPU times by
// benchmark name while the runs are reported and matches the pairs in Finalize. A new pair
// therefore needs two registrations whose names differ only in the prefix.
constexpr std::size_t dataSize = 32u << 20;

const std::vector<unsigned char>& data()
{
    static const std::vector<unsigned char> d = [] {
        std::vector<unsigned char> v(dataSize);
        std::mt19937 rng(1);
        // Only the low 8 bits of each draw are kept. The fixed seed makes the sequence repeatable
        // between runs.
        for (auto& c : v)
            c = static_cast<unsigned char>(rng());
        return v;
    }();
    return d;
}

// The data as a library string, made once and kept until the process ends, so the digest and 3DES
// loops don't pay for copying 32 MiB. It is first needed inside timed loops, which is why main
// calls it beforehand; that call builds data() as well.
char* dataString()
{
    static char* s = kryptoAlloc(data().data(), uint32_t(dataSize));
    return s;
}

// Long enough for each cipher here: AES-128 takes the first 16 bytes, OpenSSL's three-key 3DES the
// first 24 and AES-256 all 32.
const unsigned char key[32] = {1,
    2,
    3,
    4,
    5,
    6,
    7,
    8,
    9,
    10,
    11,
    12,
    13,
    14,
    15,
    16,
    17,
    18,
    19,
    20,
    21,
    22,
    23,
    24,
    25,
    26,
    27,
    28,
    29,
    30,
    31,
    32};
const unsigned char iv[16] = {};

// The key is expanded once outside the timed loop, and iterations overwrite the same output
// buffer. Decryption runs over the same random bytes as encryption: CBC without padding accepts
// any whole number of blocks, and 33554432 / 16 gives 2097152 of them.
void kryptoAes(benchmark::State& state, std::size_t keyLength, bool encrypt)
{
    krypto::AesKey k;
    krypto::aesExpandKey(k, key, keyLength);
    std::vector<unsigned char> out(dataSize);
    for (auto _ : state) {
        if (encrypt)
            krypto::aesCbcEncrypt(k, iv, data().data(), out.data(), dataSize);
        else
            krypto::aesCbcDecrypt(k, iv, data().data(), out.data(), dataSize);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize));
}

void opensslCipher(benchmark::State& state, const EVP_CIPHER* cipher, bool encrypt)
{
    // EVP_CipherUpdate may need room for up to a block more than its input, hence the slack behind
    // the data.
    std::vector<unsigned char> out(dataSize + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int n = 0;
        // The context carries the CBC chaining value on from one update to the next, so it is
        // initialised anew in each iteration to start from `iv` again.
        EVP_CipherInit_ex(ctx, cipher, nullptr, key, iv, encrypt ? 1 : 0);
        // Without padding, the update hands out every block itself. With it, a decryption would
        // hold back the last block for a final call, which would then reject random data.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        // The length parameter is an int; 33554432 fits.
        EVP_CipherUpdate(ctx, out.data(), &n, data().data(), int(dataSize));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize));
}

// The library returns a newly allocated string, so each iteration frees it, and both the
// allocation and the release count into the measured time.
void kryptoDes3(benchmark::State& state)
{
    for (auto _ : state) {
        char* out = des3Encrypt(key, iv, dataString());
        benchmark::DoNotOptimize(out);
        kryptoFree(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize));
}

// `f` is one of the library's digests, which share this signature. The returned string belongs to
// the caller and is freed within the iteration.
void kryptoDigest(benchmark::State& state, char* (*f)(const char*))
{
    for (auto _ : state) {
        char* out = f(dataString());
        benchmark::DoNotOptimize(out);
        kryptoFree(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize));
}

// The digest goes to a stack buffer sized for OpenSSL's largest one, so no result is allocated
// here.
void opensslDigest(benchmark::State& state, const EVP_MD* md)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        unsigned int n = 0;
        EVP_Digest(data().data(), dataSize, out, &n, md, nullptr);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataSize));
}

// 2048-bit base, exponent and odd modulus, in both forms.
struct ExpModArgs
{
    char *base, *exponent, *modulus;
    BIGNUM *b, *e, *m;
    ExpModArgs()
    {
        std::mt19937 rng(2);
        // Draws 256 bytes, least significant first, and stores the same number as a library string
        // and as a BIGNUM. The three calls share one generator, so changing their order changes
        // the numbers.
        auto make = [&](bool odd, char** words, BIGNUM** bn) {
            std::vector<unsigned char> le(256);
            for (auto& c : le)
                c = static_cast<unsigned char>(rng());
            // Byte 255 is the most significant; its top bit is bit 255 * 8 + 7 = 2047, so the
            // number has exactly 2048 bits and not fewer by chance.
            le[255] |= 0x80;
            // Bit 0 makes the number odd, which Montgomery multiplication requires of a modulus.
            if (odd)
                le[0] |= 1;
            *words = kryptoAlloc(le.data(), 256);
            // BN_bin2bn reads the most significant byte first, so the bytes are reversed for it.
            std::vector<unsigned char> be(le.rbegin(), le.rend());
            *bn = BN_bin2bn(be.data(), 256, nullptr);
        };
        make(false, &base, &b);
        make(false, &exponent, &e);
        make(true, &modulus, &m);
    }
};

const ExpModArgs& expModArgs()
{
    static const ExpModArgs a;
    return a;
}

// The arguments are fetched before the loop; the result string is allocated and freed in each
// iteration.
void kryptoExpMod(benchmark::State& state)
{
    const ExpModArgs& a = expModArgs();
    for (auto _ : state) {
        char* r = numExpMod(a.base, a.exponent, a.modulus);
        benchmark::DoNotOptimize(r);
        kryptoFree(r);
    }
}

void opensslExpMod(benchmark::State& state)
{
    const ExpModArgs& a = expModArgs();
    // The context and the result number are reused across iterations, so their creation is not
    // measured.
    BN_CTX* ctx = BN_CTX_new();
    BIGNUM* r = BN_new();
    for (auto _ : state) {
        BN_mod_exp(r, a.b, a.e, a.m, ctx);
        benchmark::DoNotOptimize(r);
    }
    BN_free(r);
    BN_CTX_free(ctx);
}

// Collects the CPU times per iteration and prints the ratio table after the console output.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as mean and median are left out, as are runs without iterations, which
        // have no time to compare. With repetitions, a later run replaces the earlier one of the
        // same name.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    // Google Benchmark calls this once the last run is reported, so both halves of a pair are
    // known by then, whatever order they ran in.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %10s\n", "work", "ratio");
        for (const auto& [name, ours] : times_) {
            if (name.rfind("krypto/", 0) != 0)
                continue;
            // "krypto/" has 7 characters: "krypto/sha256" gives "sha256", which is looked up as
            // "openssl/sha256".
            const std::string work = name.substr(7);
            const auto ref = times_.find("openssl/" + work);
            // A benchmark filter may have left the partner out; such a work gets no row.
            if (ref == times_.end())
                continue;
            const double ziel = zielFür(work);
            // Throughput is the inverse of time, so the reference's time is divided by ours: 10 ms
            // for OpenSSL and 20 ms for libKrypto give 0.50. A target of 0 means that none is set.
            if (ziel > 0)
                std::printf("%-22s %10.2f  (target: at least %.1f)\n", work.c_str(), ref->second / ours, ziel);
            else
                std::printf("%-22s %10.2f\n", work.c_str(), ref->second / ours);
        }
        std::printf("(ratio = libKrypto's throughput / OpenSSL's; above 1 is faster)\n");
    }

private:
    // The works with a target: the AES decryption the protected settings use, the hash of the
    // signatures and the modular power of the RSA keys. The others are printed for comparison.
    static double zielFür(const std::string& work)
    {
        // Matches both key lengths, for example "aes128-cbc-decrypt"; the encryptions fall through
        // to 0.
        if (work.rfind("aes", 0) == 0 && work.find("-decrypt") != std::string::npos)
            return 0.5;
        if (work == "sha256")
            return 0.9;
        if (work == "expmod-2048")
            return 0.2;
        return 0;
    }

    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    using benchmark::RegisterBenchmark;
    // Both sides of a pair must report in the same unit, because the ratio divides the adjusted
    // times as they stand.
    const auto ms = benchmark::kMillisecond;
    RegisterBenchmark("krypto/aes128-cbc-encrypt", kryptoAes, 16, true)->Unit(ms);
    RegisterBenchmark("openssl/aes128-cbc-encrypt", opensslCipher, EVP_aes_128_cbc(), true)->Unit(ms);
    RegisterBenchmark("krypto/aes128-cbc-decrypt", kryptoAes, 16, false)->Unit(ms);
    RegisterBenchmark("openssl/aes128-cbc-decrypt", opensslCipher, EVP_aes_128_cbc(), false)->Unit(ms);
    RegisterBenchmark("krypto/aes256-cbc-encrypt", kryptoAes, 32, true)->Unit(ms);
    RegisterBenchmark("openssl/aes256-cbc-encrypt", opensslCipher, EVP_aes_256_cbc(), true)->Unit(ms);
    RegisterBenchmark("krypto/aes256-cbc-decrypt", kryptoAes, 32, false)->Unit(ms);
    RegisterBenchmark("openssl/aes256-cbc-decrypt", opensslCipher, EVP_aes_256_cbc(), false)->Unit(ms);
    RegisterBenchmark("krypto/3des-cbc-encrypt", kryptoDes3)->Unit(ms);
    RegisterBenchmark("openssl/3des-cbc-encrypt", opensslCipher, EVP_des_ede3_cbc(), true)->Unit(ms);
    RegisterBenchmark("krypto/sha256", kryptoDigest, sha256)->Unit(ms);
    RegisterBenchmark("openssl/sha256", opensslDigest, EVP_sha256())->Unit(ms);
    RegisterBenchmark("krypto/sha512", kryptoDigest, sha512)->Unit(ms);
    RegisterBenchmark("openssl/sha512", opensslDigest, EVP_sha512())->Unit(ms);
    RegisterBenchmark("krypto/md5", kryptoDigest, md5)->Unit(ms);
    RegisterBenchmark("openssl/md5", opensslDigest, EVP_md5())->Unit(ms);
    RegisterBenchmark("krypto/expmod-2048", kryptoExpMod)->Unit(ms);
    RegisterBenchmark("openssl/expmod-2048", opensslExpMod)->Unit(ms);
    benchmark::Initialize(&argc, argv);
    // Build the inputs before the first measurement.
    dataString();
    expModArgs();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
