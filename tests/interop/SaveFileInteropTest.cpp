// Our save files against the runtime whose binary formatter defines them: each
// side must read what the other wrote, with the same entries in the same order.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "MonoSide.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "progress/Base64.h"
#include "progress/BinarySerializer.h"
#include "progress/Culture.h"
#include "progress/LocalDate.h"
#include "progress/NumberText.h"
#include "progress/SaveSystem.h"

namespace {

// Exchanges save files, number texts and dates with a program running under mono, and compares
// what each side makes of the other's output. Tests call the program through MonoSide and read its
// standard output; a Listing is that output for a save file: three numbers of list state, then the
// entries. Keys and values travel as base64 so that spaces and non-ASCII text survive splitting at
// white space. List capacity and version are compared along with the entries, because they are
// stored in the file too.
struct Listing {
    int count = 0, capacity = 0, version = 0;
    std::vector<SaveData> items;
};

// The leading dot keeps an empty text visible: it becomes "." instead of nothing, which a reader
// splitting at white space would skip.
std::string b64(const std::string& s) { return "." + Base64::encode(std::vector<uint8_t>(s.begin(), s.end())); }
// Reverses b64() and also takes a lone "-" as an empty text. Undecodable input gives a marker, so
// the comparison fails with something readable. The argument must not be empty, which holds for
// words read from a stream.
std::string text(const std::string& b) {
    if (b == "-") return {};
    auto bytes = Base64::decode(b.substr(1));
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<bad base64>";
}

Listing parseListing(const std::string& out) {
    std::istringstream in(out);
    Listing l;
    in >> l.count >> l.capacity >> l.version;
    // Pairs are read until the stream runs out, independently of the reported count. If the three
    // numbers fail to parse, the stream stays failed and no entries are read.
    std::string k, v;
    while (in >> k >> v) l.items.emplace_back(text(k), text(v));
    return l;
}

// Entries that exercise the encoding: empty texts, non-ASCII, a length prefix over one byte.
DataState sample(int n) {
    DataState s;
    for (int i = 0; i < n; ++i) {
        // Remainders 0 and 4 keep this value; the others are replaced below.
        std::string value = "v" + std::to_string(i * 7919);
        if (i % 5 == 1) value = "";
        if (i % 5 == 2) value = "Grüße, 兔子 🥕";
        // Entry 3 gets 203 letters "d"; a length above 127 no longer fits a single prefix byte.
        if (i % 5 == 3) value = std::string(200 + i, char('a' + i % 26));
        // Entry 4 has a different key, so it appears only in samples of five or more.
        s.addItem(SaveData((i == 4 ? "DateString" : "K" + std::to_string(i)), value));
    }
    return s;
}

class SaveFileInterop : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setQuiet(true);
        m_mono = MonoSide::get();
        // Skipping in SetUp also keeps the test body from running, so the bodies can use m_mono
        // without checking it.
        if (!m_mono) GTEST_SKIP() << "mcs/mono not installed (Debian packages mono-mcs, mono-runtime)";
        // One folder for each test name, so files with equal names in different tests do not meet.
        m_dir = m_mono->dir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_dir);
    }
    MonoSide* m_mono = nullptr;
    std::string m_dir;
};

}  // namespace

// Lets failed comparisons print entries readably. It stands outside the unnamed namespace because
// the test library finds it by argument type, in the namespace of SaveData.
void PrintTo(const SaveData& e, std::ostream* os) { *os << "{" << e.key << " = " << e.value << "}"; }

TEST_F(SaveFileInterop, OurFilesLoadThereWithTheSameEntriesInOrder) {
    // An empty list, a single entry, both sides of a growth step (five entries have capacity 8),
    // and a longer list in which each kind of value repeats.
    for (int n : {0, 1, 4, 5, 37}) {
        const DataState ours = sample(n);
        const std::string file = m_dir + "/ours" + std::to_string(n) + ".bin";
        ASSERT_TRUE(BinarySerializer::saveBinary(ours, file));
        const Listing there = parseListing(m_mono->call({"read", file}));
        EXPECT_EQ(there.items, ours.items) << n << " entries";
        EXPECT_EQ(there.capacity, ours.capacity());
        EXPECT_EQ(there.version, ours.version());
    }
    // A list loaded with a large capacity writes a null run beyond the one-byte form.
    DataState roomy = sample(3);
    // Three entries in 1024 places leave 1021 nulls, more than a one-byte count can hold. Version
    // 41 differs from the 3 that adding alone would give, so it has to come from the file.
    roomy.restoreListState(1024, 41);
    const std::string file = m_dir + "/roomy.bin";
    ASSERT_TRUE(BinarySerializer::saveBinary(roomy, file));
    const Listing there = parseListing(m_mono->call({"read", file}));
    EXPECT_EQ(there.items, roomy.items);
    EXPECT_EQ(there.capacity, 1024);
    EXPECT_EQ(there.version, 41);
}

TEST_F(SaveFileInterop, TheirFilesLoadHere) {
    const DataState expected = sample(23);
    const std::string list = m_dir + "/list.txt";
    {
        // The surrounding block closes the stream, and with it writes out the buffer, before the
        // program opens the file.
        std::ofstream out(list);
        for (const auto& e : expected.items) out << b64(e.key) << ' ' << b64(e.value) << '\n';
    }
    const std::string file = m_dir + "/theirs.bin";
    m_mono->call({"write", file, list});
    const DataState here = BinarySerializer::loadBinary(file);
    EXPECT_EQ(here.items, expected.items);
    // Capacity doubles from 4, so 23 entries need 32; each added entry raises the version by one.
    EXPECT_EQ(here.capacity(), 32);
    EXPECT_EQ(here.version(), 23);
}

TEST_F(SaveFileInterop, ListStateCarriesAcrossBothWays) {
    // Five entries in capacity eight, four more keys: size 9, capacity 16, version up by 4 — on either side.
    const std::string file = m_dir + "/five.bin";
    ASSERT_TRUE(BinarySerializer::saveBinary(sample(5), file));
    m_mono->call({"append", file, "4"});
    DataState here = BinarySerializer::loadBinary(file);
    EXPECT_EQ(here.items.size(), 9u);
    EXPECT_EQ(here.capacity(), 16);
    EXPECT_EQ(here.version(), 9);
    // The appended keys are N0 to N3, placed after the five that were there.
    EXPECT_EQ(here.items[8], SaveData("N3", "v3"));

    // Continues from the loaded state: 9 + 8 = 17 entries pass capacity 16, so it doubles to 32,
    // and the version goes from 9 to 17.
    for (int i = 0; i < 8; ++i) here.addItem(SaveData("M" + std::to_string(i), "m"));
    ASSERT_TRUE(BinarySerializer::saveBinary(here, file));
    const Listing there = parseListing(m_mono->call({"read", file}));
    EXPECT_EQ(there.count, 17);
    EXPECT_EQ(there.capacity, 32);
    EXPECT_EQ(there.version, 17);
}

TEST_F(SaveFileInterop, IntegerGridTextsBothWays) {
    IntGrid g(3, 4);
    // Runs from -5 * 100003 = -500015 to 6 * 100003 = 600018 with zero at index 5, so sign and
    // order both show in the output.
    for (int i = 0; i < 12; ++i) g.values[size_t(i)] = (i - 5) * 100003;
    const std::string ours = Base64::encode(BinarySerializer::encodeGrid(g));
    EXPECT_EQ(m_mono->call({"grid-decode", ours}), "3 4 -500015 -400012 -300009 -200006 -100003 0 100003 200006 300009 400012 500015 600018\n");
    std::vector<std::string> args{"grid-encode", "2", "2", "7", "-8", "9", "2147483647"};
    std::string theirs = m_mono->call(args);
    // Removes the trailing line end, which is not part of the base64 and would spoil the
    // comparison below. Output of nothing but line ends becomes empty, as npos + 1 wraps to 0.
    theirs.erase(theirs.find_last_not_of("\r\n") + 1);
    const auto bytes = Base64::decode(theirs);
    // Has to stop the test here, because the value is dereferenced below.
    ASSERT_TRUE(bytes);
    IntGrid expected(2, 2);
    expected.values = {7, -8, 9, 2147483647};
    EXPECT_EQ(BinarySerializer::decodeGrid(*bytes), expected);
    // Our encoding must equal theirs byte for byte, not merely be readable.
    EXPECT_EQ(Base64::encode(BinarySerializer::encodeGrid(expected)), theirs);
}

TEST_F(SaveFileInterop, FloatAndDoubleTextsMatchTheirFormatting) {
    // A fixed seed makes the generator repeat the same sequence, so a failure can be reproduced.
    std::mt19937 rng(20261222);
    // Edge cases as bit patterns, among them negative zero, the smallest subnormal and the largest
    // finite value.
    std::vector<uint32_t> floats = {0x3f000000, 0x80000000, 0x00000001, 0x7f7fffff, 0x4b189685, 0x3dcccccd};
    std::uniform_real_distribution<float> human(-5000.0f, 5000.0f);
    for (int i = 0; i < 600; ++i) floats.push_back(rng());  // any bit pattern, every exponent
    for (int i = 0; i < 600; ++i) floats.push_back(std::bit_cast<uint32_t>(human(rng)));
    // Values with at most two decimals, such as 12345 / 100 = 123.45.
    for (int i = 0; i < 300; ++i) floats.push_back(std::bit_cast<uint32_t>(float(rng() % 100000) / 100.0f));
    // The command name takes the first place, so the value with index i is at args[i + 1] in the
    // failure messages.
    std::vector<std::string> args{"floats"};
    std::vector<std::string> expected;
    for (uint32_t bits : floats) {
        char hex[16];
        // Values are passed as bits, since passing them as text would depend on the very
        // formatting under test.
        std::snprintf(hex, sizeof hex, "%08x", bits);
        args.push_back(hex);
        expected.push_back(NumberText::formatFloat(std::bit_cast<float>(bits), Culture::invariant()));
    }
    std::istringstream out(m_mono->call(args));
    std::string line;
    for (size_t i = 0; i < expected.size() && std::getline(out, line); ++i)
        EXPECT_EQ(expected[i], line) << "float bits " << args[i + 1];

    std::vector<std::string> dargs{"doubles"};
    std::vector<std::string> dexpected;
    for (int i = 0; i < 400; ++i) {
        const uint64_t bits = (uint64_t(rng()) << 32) | rng();
        // Odd turns take any bit pattern, even ones an ordinary quotient; "| 1" keeps the divisor
        // from being zero.
        const double v = i % 2 ? std::bit_cast<double>(bits) : double(rng()) / double(rng() | 1);
        char hex[24];
        // The cast makes the argument fit %llx on platforms where uint64_t is unsigned long.
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(v)));
        dargs.push_back(hex);
        dexpected.push_back(NumberText::formatDouble(v, Culture::invariant()));
    }
    std::istringstream dout(m_mono->call(dargs));
    for (size_t i = 0; i < dexpected.size() && std::getline(dout, line); ++i)
        EXPECT_EQ(dexpected[i], line) << "double bits " << dargs[i + 1];
}

TEST_F(SaveFileInterop, FloatsTheyWroteInACommaCultureReadAsTheSameNumber) {
    std::mt19937 rng(20260305);
    std::vector<uint32_t> floats = {0x41f6438d /* 30.78304 */, 0x3f000000, 0xbe800000, 0x3421b1d6, 0x4b189685};
    for (int i = 0; i < 200; ++i) floats.push_back(std::bit_cast<uint32_t>(float(rng() % 1000000) / 100.0f));
    // The mask clears the highest exponent bit, which rules out infinity and NaN: 0x7f800000
    // becomes 0x3f800000, which is 1.0. A NaN would fail the comparison below, as it does not
    // equal itself.
    for (int i = 0; i < 200; ++i) floats.push_back(rng() & 0xbfffffffu);  // finite ones of every size
    // The last culture writes a decimal point and serves as the plain case.
    for (const char* culture : {"de-DE", "fr-FR", "ru-RU", "en-US"}) {
        std::vector<std::string> args{"floats-in", culture};
        for (uint32_t bits : floats) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08x", bits);
            args.push_back(hex);
        }
        std::istringstream out(m_mono->call(args));
        std::string line;
        size_t read = 0, commas = 0;
        for (uint32_t bits : floats) {
            // Output that ends early leaves the loop, and the count of lines read then fails the
            // check after it.
            if (!std::getline(out, line)) break;
            ++read;
            commas += line.find(',') != std::string::npos;
            // What that side reads its own invariant text as, and what ours reads theirs as.
            const std::string invariant = NumberText::formatFloat(std::bit_cast<float>(bits), Culture::invariant());
            // Both texts go through the same parser. The original bits are not the measure, since
            // a text may hold fewer digits than the float.
            EXPECT_EQ(SaveSystem::floatParse(line), SaveSystem::floatParse(invariant)) << culture << " " << line;
        }
        EXPECT_EQ(read, floats.size()) << culture;
        if (std::string(culture) != "en-US") {
            // Makes sure the culture really took effect; otherwise the comparison would pass on
            // texts with decimal points. Only half is asked for, because whole numbers have no
            // comma.
            EXPECT_GT(commas, floats.size() / 2) << culture << " writes no decimal comma";
        }
    }
}

TEST_F(SaveFileInterop, DatesInTheBinaryLocalForm) {
    // A zone without daylight saving, on both sides.
    const std::vector<std::string> env{"TZ=Asia/Kolkata"};
    // 19800 seconds are 5 hours 30 minutes, the offset of the zone given to the other side.
    const int64_t offsetTicks = 19800 * LocalDate::kTicksPerSecond;
    eng::Device::setUtcOffset(std::chrono::seconds(19800));

    const auto moment = eng::Device::Clock::now();
    const int64_t ours = LocalDate::toBinary(moment);
    // The local form sets the top bit of the 64, so the number is negative.
    EXPECT_LT(ours, 0);
    const std::string local = m_mono->call({"date-binary", std::to_string(ours)}, env);
    // The binary form carries UTC ticks and the other side turns them into local time, so the
    // offset is added here.
    EXPECT_EQ(std::stoll(local), LocalDate::utcTicks(moment) + offsetTicks);

    std::istringstream theirs(m_mono->call({"now-binary"}, env));
    long long binary = 0, utcTicks = 0;
    theirs >> binary >> utcTicks;
    const auto decoded = LocalDate::fromBinary(binary);
    ASSERT_TRUE(decoded);
    // fromBinary gives local ticks, so the offset is taken off again. The tolerance of one second
    // easily covers the rounding, since doubles of this size are about a hundred ticks apart.
    EXPECT_NEAR(double(*decoded - offsetTicks), double(utcTicks), 1.0 * LocalDate::kTicksPerSecond);
    eng::Device::setUtcOffset(std::nullopt);
}
