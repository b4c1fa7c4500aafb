#pragma once
// One entry of the save store: the key as given, the value already scrambled.
#include <string>
#include <utility>

class SaveData {
public:
    SaveData() = default;
    SaveData(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    std::string value;

    bool operator==(const SaveData&) const = default;
};
