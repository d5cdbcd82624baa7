// What libFuzzer calls.
#include "fuzz/harness/target.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/codec.h"
#include "engine/strings.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace velor::fuzz {
namespace {

constexpr char kClearMark = '`';
constexpr std::string_view kNumberCharacters = "-0123456789";

Target& target() {
    // Never destroyed: libFuzzer may call exit() in the middle of a run.
    static Target* const kept = makeTarget().release();
    return *kept;
}

// Files are named by the hash of their content, so a later launch overwrites equal seeds instead
// of piling up copies.
void writeSeeds(const std::filesystem::path& corpus) {
    for (const std::string& seed : target().seeds()) std::ofstream(corpus / md5Hex(seed), std::ios::binary) << seed;
}

// Picks one of four ways: an edge value, a step of up to 10, a step of up to 1000, or a fresh
// number from 0 to 999. It works in 64 bits, so INT32_MAX + 10 gives 2147483657 and does not
// overflow.
std::int64_t anotherNumber(std::int64_t number, std::minstd_rand& random) {
    constexpr std::int64_t kEdges[]{0, 1, -1, 255, 4095, 65536, 1 << 30, INT32_MAX, INT32_MIN, UINT32_MAX};
    const auto below = [&random](std::size_t count) { return static_cast<std::int64_t>(random() % count); };
    switch (below(4)) {
        case 0: return kEdges[below(std::size(kEdges))];
        case 1: return number + below(21) - 10;
        case 2: return number + below(2001) - 1000;
        default: return below(1000);
    }
}

/// Every format here is text, which most changes of single bytes only break. This changes one number as a whole.
bool changeANumber(std::string& text, std::minstd_rand& random) {
    // Starts at a random place and takes the first number after the next separator. In "lv":50,
    // from offset 2, lead is the quote at 3, first is 5 and length is 2, so 50 is replaced.
    // Without a separator lead is npos, and then so is first.
    const std::size_t lead = text.find_first_of("=:'\"", random() % (text.size() + 1));
    const std::size_t first = text.find_first_of(kNumberCharacters, lead);
    if (first == std::string::npos) return false;
    const std::size_t length = std::min(text.find_first_not_of(kNumberCharacters, first), text.size()) - first;
    const int number = parseInt(text.substr(first, length)).value_or(0);
    text.replace(first, length, std::to_string(anotherNumber(number, random)));
    return true;
}

}  // namespace

void require(bool holds, std::string_view what) {
    if (holds) return;
    std::cerr << "does not hold: " << what << '\n';
    // An abort cannot be caught by the code under test, and libFuzzer reports it with the input
    // that led to it.
    std::abort();
}

std::string inTheClear(std::string_view stored, std::string_view key) {
    return kClearMark + xxteaDecrypt(base64Decode(stored), key) + kClearMark;
}

std::string enciphered(std::string_view input, std::string_view key) {
    std::string result;
    bool isClear = false;
    // Parts lie by turns outside and inside the marks: of a, mark, b, mark, c only b is
    // enciphered. After a last unpaired mark, the rest counts as inside.
    for (const std::string_view part : split(input, kClearMark)) {
        result += isClear ? base64Encode(xxteaEncrypt(part, key)) : std::string(part);
        isClear = !isClear;
    }
    return result;
}

/// The first folder among the arguments is the corpus.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    target();
    char** const end = *arguments + *count;
    char** const corpus = std::find_if(*arguments, end, [](char* path) { return std::filesystem::is_directory(path); });
    if (corpus != end) writeSeeds(*corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    target().run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(bytes, bytes + size);
    // Works on a copy, so the fallback below still gets the original bytes. The size is checked
    // last because a number can grow: 5 may become 4294967295, nine bytes more.
    const bool isChanged = random() % 3 != 0 && changeANumber(text, random) && text.size() <= room;
    if (!isChanged) return LLVMFuzzerMutate(bytes, size, room);
    std::ranges::copy(text, bytes);
    return text.size();
}

}  // namespace velor::fuzz
