// Device services: which addresses may be opened, and where the data folder is.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Device.h"

namespace {

// Each row pairs an address with the answer openAddress must give. The refused rows cover a bare
// scheme with nothing after it, other schemes, a command-line option, a space, a line break and an
// empty string.
TEST(Device, OnlyWebAndMailAddressesWithoutSpacesAreOpened) {
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://example.org/carrot-trail", true},
        {"http://example.org", true},
        {"mailto:team@example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"", false},
    };
    std::vector<std::string> opened;
    // The opener keeps a reference to the local vector, so it has to be removed before the test
    // returns.
    eng::Device::setAddressOpener([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    for (const Case& c : cases) EXPECT_EQ(eng::Device::openAddress(c.address), c.opens) << c.address;
    // Three is the number of rows marked true, so a new accepted row changes it.
    EXPECT_EQ(opened.size(), 3u) << "a refused address never reaches the opener";
    eng::Device::setAddressOpener(nullptr);
}

TEST(Device, DataFolderIsTheGivenOneElseXdgDataHome) {
    // An empty folder means none is given, which lets the environment decide.
    eng::Device::setDataDir({});
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(eng::Device::dataDir(), std::filesystem::path("/tmp/xdg-test/carrot-trail"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/bun", 1);
    EXPECT_EQ(eng::Device::dataDir(), std::filesystem::path("/home/bun/.local/share/carrot-trail"));
    // A given folder is used as it stands, with no application name added.
    eng::Device::setDataDir("/tmp/given");
    EXPECT_EQ(eng::Device::dataDir(), std::filesystem::path("/tmp/given"));
    eng::Device::setDataDir({});
}

TEST(Device, LocalTimeOffsetCanBeFixedForTests) {
    eng::Device::setUtcOffset(std::chrono::hours(8));
    EXPECT_EQ(eng::Device::utcOffsetAt(eng::Device::now()), std::chrono::hours(8));
    eng::Device::setUtcOffset(std::nullopt);
}

}  // namespace
