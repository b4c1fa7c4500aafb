#pragma once
// The process-wide key/value store of every durable value. Values are texts,
// lightly scrambled; keys stay readable. The whole table goes to one file when
// saveToDisk runs and is read from it once, at Initialize. A file that was read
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

    static void initialize(const std::string& fileName);
    static std::string getPath();
    static void load();
    static void saveToDisk();

    static void replaceItem(const std::string& name, const std::string& item);
    static bool hasKey(const std::string& name);

    static void setInt(const std::string& name, int32_t val);
    static void setFloat(const std::string& name, float val);
    static void setString(const std::string& name, const std::string& val);
    static void setBool(const std::string& name, bool val);
    static void setVector2(const std::string& name, eng::Vec2 val);
    static void setVector3(const std::string& name, eng::Vec3 val);
    static void setColor(const std::string& name, eng::Color val);

    static int32_t iInt(const std::string& name, int32_t defaultValue);
    static float iFloat(const std::string& name, float defaultValue);
    static std::string iString(const std::string& name, const std::string& defaultValue);
    static bool iBool(const std::string& name, bool defaultValue);
    static eng::Vec2 iVector2(const std::string& name, eng::Vec2 defaultValue);
    static eng::Vec3 iVector3(const std::string& name, eng::Vec3 defaultValue);
    static eng::Color iColor(const std::string& name, eng::Color defaultValue);

    static int32_t getInt(const std::string& name);
    static int32_t getInt(const std::string& name, int32_t defaultValue);
    static float getFloat(const std::string& name);
    static float getFloat(const std::string& name, float defaultValue);
    static std::string getString(const std::string& name);
    static std::string getString(const std::string& name, const std::string& defaultValue);
    static bool getBool(const std::string& name);
    static bool getBool(const std::string& name, bool defaultValue);
    static eng::Vec2 getVector2(const std::string& name);
    static eng::Vec2 getVector2(const std::string& name, eng::Vec2 defaultValue);
    static eng::Vec3 getVector3(const std::string& name);
    static eng::Vec3 getVector3(const std::string& name, eng::Vec3 defaultValue);
    static eng::Color getColor(const std::string& name);
    static eng::Color getColor(const std::string& name, eng::Color defaultValue);

    static int32_t intParse(const std::string& val);
    static float floatParse(const std::string& val);
    static std::string crypt(const std::string& text);

    // Back to the state at process start: nothing loaded, empty table.
    static void reset();

private:
    static const SaveData* find(const std::string& name);
    static bool scrambledWithAnotherKey(const DataState& state);
    static void moveAside(const std::string& path, const std::string& what, const std::string& kind);
};
