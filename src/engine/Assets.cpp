#include "engine/Assets.h"

#include <system_error>

#ifndef CT_SOURCE_ASSETS
#define CT_SOURCE_ASSETS "assets"
#endif

namespace eng {
namespace {

std::filesystem::path& rootSlot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path findRoot() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        }
    }
    return CT_SOURCE_ASSETS;
}

}  // namespace

const std::filesystem::path& Assets::root() {
    auto& r = rootSlot();
    if (r.empty()) r = findRoot();
    return r;
}

void Assets::setRoot(std::filesystem::path root) { rootSlot() = std::move(root); }

std::filesystem::path Assets::path(std::string_view relative) { return root() / std::filesystem::path(relative); }

}  // namespace eng
