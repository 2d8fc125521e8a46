/*
 * Feeds stored sample files, and damaged copies of them, to every reader listed in fuzz::kTargets.
 * A sample must be accepted or refused as its name says; a mutant may be either, but must not make
 * the reader throw. The test is instantiated once for each target and reads the folder of that
 * name.
 */
#include "app/locations.hpp"
#include "engine/core/random.hpp"
#include "engine/host/files.hpp"
#include "fuzz/targets.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

constexpr int kMutantsOfEach = 300;

std::string mutated(std::string bytes, Random& random) {
    const auto any_place = [&] { return static_cast<std::size_t>(random.integer(0, static_cast<int>(bytes.size()))); };
    // Stops early once the bytes are used up, since an empty string has no place left to change.
    for (int changes = random.integer(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = any_place();
        const auto length = static_cast<std::size_t>(random.integer(1, 20));
        switch (random.integer(0, 4)) {
            case 0: bytes[at] = static_cast<char>(random.integer(0, 256)); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(any_place(), length)); break;
            // Cuts the end off at the later of two random places, so long remainders are likelier
            // than short ones.
            default: bytes.resize(std::max(at, any_place()));
        }
    }
    return bytes;
}

class FuzzCorpus : public GameTest, public testing::WithParamInterface<fuzz::Target> {};

/// A file whose name begins with "bad_" must be refused.
TEST_P(FuzzCorpus, IsReadAndItsMutantsBreakNoPromise) {
    const fuzz::Target& target = GetParam();
    for (const auto& file : std::filesystem::directory_iterator(find_assets() / "../tools/fuzz/corpus" / target.name)) {
        SCOPED_TRACE(file.path());
        const std::string bytes = read_file(file);
        EXPECT_EQ(target.feed(bytes), !file.path().filename().string().starts_with("bad_"));
        // The fixed seed starts again for each file, so a failure comes back with the same mutant,
        // and adding a sample does not change those of the others.
        Random random(1);
        for (int i = 0; i < kMutantsOfEach; ++i) {
            const std::string mutant = mutated(bytes, random);
            ASSERT_NO_THROW(target.feed(mutant)) << testing::PrintToString(mutant);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachReader, FuzzCorpus, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nw
