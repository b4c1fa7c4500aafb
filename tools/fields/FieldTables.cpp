// Writes what a level author sees of each map class, from the classes' own
// field tables (their fields(), registered beside their builders):
//   --tiled-project FILE  the Tiled project, one class type per map class, so
//                         that Tiled shows each class's properties and defaults;
//   --docs FILE           the class tables of the level guide, between its two
//                         markers (the rest of the file is kept as it is).
// The test field_tables runs it on copies and compares them with the committed files.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameBuild.h"
#include "engine/FieldInfo.h"
#include "engine/PrefabFactory.h"

namespace {

constexpr const char* kBegin = "<!-- map class fields: written by ct_field_tables from each class's fields(); do not edit -->";
constexpr const char* kEnd = "<!-- end of map class fields -->";

using Classes = std::map<std::string, eng::FieldList>;

Classes classes() {
    app::registerPrefabs();
    Classes out;
    for (const auto& [name, describe] : eng::PrefabFactory::described()) out[name] = describe();
    return out;
}

// Tiled's member type and value for a field: vectors and layer lists are text.
nlohmann::json member(const eng::FieldInfo& f) {
    nlohmann::json m{{"name", f.name}};
    switch (f.type) {
        case eng::FieldType::Bool: m["type"] = "bool"; m["value"] = f.value == "true"; break;
        case eng::FieldType::Int: m["type"] = "int"; m["value"] = f.value.empty() ? 0 : std::stoi(f.value); break;
        case eng::FieldType::Float: m["type"] = "float"; m["value"] = f.value.empty() ? 0.0 : std::stod(f.value); break;
        case eng::FieldType::Color: m["type"] = "color"; m["value"] = f.value; break;
        case eng::FieldType::Object: m["type"] = "object"; m["value"] = 0; break;
        case eng::FieldType::File: m["type"] = "file"; m["value"] = f.value; break;
        default: m["type"] = "string"; m["value"] = f.value; break;
    }
    return m;
}

std::string tiledProject(const Classes& all) {
    nlohmann::json types = nlohmann::json::array();
    int id = 0;
    for (const auto& [name, fields] : all) {
        nlohmann::json members = nlohmann::json::array();
        for (const eng::FieldInfo& f : fields) members.push_back(member(f));
        types.push_back({{"id", ++id}, {"name", name}, {"type", "class"}, {"useAs", {"object"}}, {"members", members}});
    }
    const nlohmann::json project{{"automappingRulesFile", ""}, {"commands", nlohmann::json::array()},
                                 {"extensionsPath", "extensions"}, {"folders", {"."}},
                                 {"objectTypesFile", ""},          {"propertyTypes", types}};
    return project.dump(4) + "\n";
}

std::string cell(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

std::string docsSection(const Classes& all) {
    std::ostringstream s;
    s << kBegin << "\n\n";
    s << "Each class's properties as its field table declares them (type as typed in Tiled: `vec2` is the text\n"
         "\"x,y\", `layers` layer names separated by commas, `object` another object of the map). The Tiled\n"
         "project `assets/carrot-trail.tiled-project` holds the same as class types.\n\n";
    std::string none;
    for (const auto& [name, fields] : all) {
        if (fields.empty()) {
            none += (none.empty() ? "`" : ", `") + name + "`";
            continue;
        }
        s << "#### " << name << "\n\n| property | type | default | note |\n|---|---|---|---|\n";
        for (const eng::FieldInfo& f : fields)
            s << "| `" << f.name << "` | " << eng::fieldTypeName(f.type) << " | "
              << (f.value.empty() ? "" : "`" + cell(f.value) + "`") << " | " << cell(f.note) << " |\n";
        s << "\n";
    }
    if (!none.empty()) s << "No properties of their own: " << none << ".\n\n";
    s << kEnd;
    return s.str();
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::string project, docs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tiled-project" && i + 1 < argc) project = argv[++i];
        else if (a == "--docs" && i + 1 < argc) docs = argv[++i];
        else {
            std::cerr << "usage: ct_field_tables [--tiled-project FILE] [--docs FILE]\n";
            return 2;
        }
    }
    const Classes all = classes();
    if (!project.empty() && !writeFile(project, tiledProject(all))) {
        std::cerr << project << ": cannot write\n";
        return 1;
    }
    if (!docs.empty()) {
        std::string text;
        if (!readFile(docs, text)) {
            std::cerr << docs << ": cannot read\n";
            return 1;
        }
        const size_t begin = text.find(kBegin), end = text.find(kEnd);
        if (begin == std::string::npos || end == std::string::npos || end < begin) {
            std::cerr << docs << ": no section between \"" << kBegin << "\" and \"" << kEnd << "\"\n";
            return 1;
        }
        text.replace(begin, end + std::string(kEnd).size() - begin, docsSection(all));
        if (!writeFile(docs, text)) {
            std::cerr << docs << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
