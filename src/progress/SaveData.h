#pragma once
// One entry of the save store: the key as given, the value already scrambled.
#include <string>
#include <utility>

class SaveData {
public:
    SaveData() = default;
    SaveData(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;

    bool operator==(const SaveData&) const = default;
};
