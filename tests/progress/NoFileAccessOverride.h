#pragma once
// Permissions stop root only without its capabilities to override them. Tests
// that need a file the game may not read take those away, for this process
// (effective) or for a program it starts (inheritable and bounding sets).
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

inline bool dropFileAccessOverride(bool alsoForPrograms) {
    if (::geteuid() != 0) return true;  // permissions already apply
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        if (alsoForPrograms) data[cap / 32].inheritable &= ~(1u << (cap % 32));
        if (alsoForPrograms && ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}
