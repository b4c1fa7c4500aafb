#pragma once
// The addresses the menus open (the store page, the support mail, the social
// page), from assets/config/links.json; never built from outside input.
#include <string>

class MenuLinks {
public:
    // The address under `key`, or "" (and a log line) when it is not configured.
    static std::string get(const std::string& key);
};
