// SPDX-License-Identifier: GPL-3.0-or-later
// Message digests with an incremental form for the library's own use (HMAC, PBKDF2); the
// exported functions digest one whole message.
#pragma once

#include "crypto/src/bytes.h"

namespace krypto
{

// Merkle-Damgård framing shared by MD5 and the SHA family: buffers partial blocks, pads with
// 0x80, zeros and the bit length (big- or little-endian, 8 or 16 bytes).
template <class Engine> class BlockHash
{
public:
    // The engine's start values must be in place before the first compress; the other members take
    // theirs from their initializers.
    BlockHash() { Engine::init(state); }
    // Pieces may be split anywhere, as the digest depends only on the joined bytes. Between calls
    // fill stays below Engine::block, because a full buffer is compressed at once. With 64-byte
    // blocks, fill 60 and n 200, 4 bytes complete the buffer, 192 are compressed straight from
    // data and 4 are kept.
    void update(const u8* data, std::size_t n)
    {
        // An empty piece returns before data is read, so data need not point anywhere then.
        if (n == 0)
            return;
        total += n;
        if (fill) {
            const std::size_t take = n < Engine::block - fill ? n : Engine::block - fill;
            std::memcpy(buffer + fill, data, take);
            fill += take;
            data += take;
            n -= take;
            if (fill < Engine::block)
                return;
            Engine::compress(state, buffer, 1);
            fill = 0;
        }
        if (n >= Engine::block) {
            Engine::compress(state, data, n / Engine::block);
            data += n - n % Engine::block;
            n %= Engine::block;
        }
        std::memcpy(buffer, data, n);
        fill = n;
    }
    void final(u8* out)
    {
        // Taken before the padding goes through update, which adds to total.
        const u64 bits = total * 8;
        u8 pad[2 * Engine::block] = {0x80};
        // The padding must hold the 0x80 byte and the length field, else it runs on into one more
        // block. With 64-byte blocks, fill 55 leaves 9 bytes, just enough, while fill 56 leaves 8
        // and gives 72.
        std::size_t padLength = Engine::block - fill;
        if (padLength < 1 + Engine::lengthBytes)
            padLength += Engine::block;
        // Only the last 8 bytes are written; in a 16-byte length field the upper half stays zero
        // from the initializer of pad.
        u8* len = pad + padLength - 8;
        for (int i = 0; i < 8; ++i)
            len[i] = Engine::littleEndian ? u8(bits >> (8 * i)) : u8(bits >> (56 - 8 * i));
        update(pad, padLength);
        Engine::output(state, out);
        // The wipe takes the chaining state too, so the object cannot digest again unless a fresh
        // one is assigned to it.
        wipe(this, sizeof *this);
    }

private:
    typename Engine::State state;
    u8 buffer[Engine::block] {};
    std::size_t fill = 0;
    u64 total = 0;
};

struct Md5Engine
{
    using State = u32[4];
    static constexpr std::size_t block = 64, lengthBytes = 8, size = 16;
    static constexpr bool littleEndian = true;
    static void init(State& s);
    static void compress(State& s, const u8* p, std::size_t blocks);
    static void output(const State& s, u8* out);
};

struct Sha1Engine
{
    using State = u32[5];
    static constexpr std::size_t block = 64, lengthBytes = 8, size = 20;
    static constexpr bool littleEndian = false;
    static void init(State& s);
    static void compress(State& s, const u8* p, std::size_t blocks);
    static void output(const State& s, u8* out);
};

struct Sha256Engine
{
    using State = u32[8];
    static constexpr std::size_t block = 64, lengthBytes = 8, size = 32;
    static constexpr bool littleEndian = false;
    static void init(State& s);
    static void compress(State& s, const u8* p, std::size_t blocks);
    static void output(const State& s, u8* out);
};

struct Sha512Engine
{
    using State = u64[8];
    static constexpr std::size_t block = 128, lengthBytes = 16, size = 64;
    static constexpr bool littleEndian = false;
    static void init(State& s);
    static void compress(State& s, const u8* p, std::size_t blocks);
    static void output(const State& s, u8* out);
};

// Takes State, block, lengthBytes, byte order and compress from the base and hides size, init and
// output. BlockHash calls through the engine type itself, so name hiding is enough and nothing is
// virtual.
struct Sha384Engine : Sha512Engine
{
    static constexpr std::size_t size = 48;
    static void init(State& s);
    static void output(const State& s, u8* out);
};

using Md5 = BlockHash<Md5Engine>;
using Sha1 = BlockHash<Sha1Engine>;
using Sha256 = BlockHash<Sha256Engine>;
using Sha384 = BlockHash<Sha384Engine>;
using Sha512 = BlockHash<Sha512Engine>;

// SHA-256 compression paths, for tests that compare them.
void sha256CompressPortable(u32 (&s)[8], const u8* p, std::size_t blocks);
bool sha256HardwareAvailable();
void sha256CompressHw(u32 (&s)[8], const u8* p, std::size_t blocks);

// The whole-message digest as a new byte string.
template <class Hash, std::size_t Size> char* digestOf(const char* data)
{
    Hash h;
    h.update(bytesOf(data), byteLength(data));
    // Size has to cover what Engine::output writes, since final gets only a pointer.
    u8 out[Size];
    h.final(out);
    return copyBytes(out, Size);
}

} // namespace krypto
