#pragma once
// The process-wide key/value store of every durable value. Values are texts,
// lightly scrambled; keys stay readable. The whole table goes to one file when
// SaveToDisk runs and is read from it once, at Initialize. A file that was read
// and is damaged or another build's is set aside; one that cannot be read at all
// is left alone and not written over.
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "progress/DataState.h"

class SaveSystem {
public:
    static inline std::string file;
    static inline bool loaded = false;
    static inline DataState data;
    // Set when the file at start could not be opened, or was damaged and could not be
    // moved aside: this run then never writes over it.
    static inline bool fileKept = false;

    static void Initialize(const std::string& fileName);
    static std::string GetPath();
    static void Load();
    static void SaveToDisk();

    static void ReplaceItem(const std::string& name, const std::string& item);
    static bool HasKey(const std::string& name);

    static void SetInt(const std::string& name, int32_t val);
    static void SetFloat(const std::string& name, float val);
    static void SetString(const std::string& name, const std::string& val);
    static void SetBool(const std::string& name, bool val);
    static void SetVector2(const std::string& name, eng::Vec2 val);
    static void SetVector3(const std::string& name, eng::Vec3 val);
    static void SetColor(const std::string& name, eng::Color val);

    static int32_t iInt(const std::string& name, int32_t defaultValue);
    static float iFloat(const std::string& name, float defaultValue);
    static std::string iString(const std::string& name, const std::string& defaultValue);
    static bool iBool(const std::string& name, bool defaultValue);
    static eng::Vec2 iVector2(const std::string& name, eng::Vec2 defaultValue);
    static eng::Vec3 iVector3(const std::string& name, eng::Vec3 defaultValue);
    static eng::Color iColor(const std::string& name, eng::Color defaultValue);

    static int32_t GetInt(const std::string& name);
    static int32_t GetInt(const std::string& name, int32_t defaultValue);
    static float GetFloat(const std::string& name);
    static float GetFloat(const std::string& name, float defaultValue);
    static std::string GetString(const std::string& name);
    static std::string GetString(const std::string& name, const std::string& defaultValue);
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);
    static eng::Vec2 GetVector2(const std::string& name);
    static eng::Vec2 GetVector2(const std::string& name, eng::Vec2 defaultValue);
    static eng::Vec3 GetVector3(const std::string& name);
    static eng::Vec3 GetVector3(const std::string& name, eng::Vec3 defaultValue);
    static eng::Color GetColor(const std::string& name);
    static eng::Color GetColor(const std::string& name, eng::Color defaultValue);

    static int32_t intParse(const std::string& val);
    static float floatParse(const std::string& val);
    static std::string Crypt(const std::string& text);

    // Back to the state at process start: nothing loaded, empty table.
    static void reset();

private:
    static const SaveData* find(const std::string& name);
    static bool scrambledWithAnotherKey(const DataState& state);
    static void moveAside(const std::string& path, const std::string& what, const std::string& kind);
};
