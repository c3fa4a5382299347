// Links each library of the web build and makes it do one real piece of work, so that a library that is
// missing, built for another target or without a part the game needs fails here rather than in the browser.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include <box2d/b2_dynamic_tree.h>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <imgui.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/Recast.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/ostream_sink.h>
#include <sqlite3.h>
#include <stb_image.h>
#include <yaml-cpp/yaml.h>

namespace {

int failures = 0;

void Check(const char* library, bool passed, const std::string& detail = {}) {
    std::printf("%s %s%s%s\n", passed ? "ok" : "FAILED", library, detail.empty() ? "" : ": ", detail.c_str());
    failures += passed ? 0 : 1;
}

void CheckFreeType() {  // draws a letter of the game's font, which the build puts into the program's files
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Int major = 0, minor = 0, patch = 0;
    bool drawn = FT_Init_FreeType(&library) == 0;
    if (drawn) FT_Library_Version(library, &major, &minor, &patch);
    drawn = drawn && FT_New_Face(library, "/font.otf", 0, &face) == 0 &&
            FT_Set_Pixel_Sizes(face, 0, 32) == 0 && FT_Load_Char(face, 'W', FT_LOAD_RENDER) == 0 &&
            face->glyph->bitmap.width > 10;
    Check("FreeType", drawn && major == FREETYPE_MAJOR && minor == FREETYPE_MINOR,
          fmt::format("{}.{}.{}", major, minor, patch));
    if (library) FT_Done_FreeType(library);
}

void CheckYaml() {
    const YAML::Node node = YAML::Load("wave: {enemies: [3, 5, 8]}");
    bool threw = false;
    try {
        YAML::Load("key: [unclosed");
    } catch (const YAML::ParserException&) {
        threw = true;
    }
    Check("yaml-cpp", node["wave"]["enemies"][2].as<int>() == 8 && threw);
}

void CheckBox2D() {
    b2DynamicTree tree;
    b2AABB box;
    box.lowerBound = {0.0f, 0.0f};
    box.upperBound = {1.0f, 1.0f};
    tree.CreateProxy(box, nullptr);
    box.lowerBound = {5.0f, 5.0f};
    box.upperBound = {6.0f, 6.0f};
    tree.CreateProxy(box, nullptr);
    struct Counter {
        int hits = 0;
        bool QueryCallback(int) { return ++hits > 0; }
    } counter;
    box.lowerBound = {0.5f, 0.5f};
    box.upperBound = {2.0f, 2.0f};
    tree.Query(&counter, box);
    Check("Box2D", counter.hits == 1);
}

void CheckNavigation() {
    int width = 0, height = 0;
    const float low[3] = {0.0f, 0.0f, 0.0f}, high[3] = {10.0f, 1.0f, 4.0f};
    rcCalcGridSize(low, high, 0.5f, &width, &height);

    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = 10.0f;
    params.maxTiles = 1;
    params.maxPolys = 64;
    const bool meshReady = mesh && dtStatusSucceed(mesh->init(&params));
    dtCrowd* crowd = dtAllocCrowd();
    const bool crowdReady = meshReady && crowd && crowd->init(8, 0.5f, mesh);
    Check("Recast, Detour, DetourCrowd", width == 20 && height == 8 && crowdReady);
    dtFreeCrowd(crowd);
    dtFreeNavMesh(mesh);
}

void CheckSqlite() {
    sqlite3* db = nullptr;
    long long total = 0;
    bool ran =
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "CREATE TABLE coins(amount INTEGER)", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ran = ran && sqlite3_prepare_v2(db, "INSERT INTO coins VALUES (?)", -1, &insert, nullptr) == SQLITE_OK;
    for (const long long amount : {40LL, 2LL}) {
        ran = ran && sqlite3_bind_int64(insert, 1, amount) == SQLITE_OK &&
              sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    sqlite3_stmt* sum = nullptr;
    if (ran && sqlite3_prepare_v2(db, "SELECT sum(amount) FROM coins", -1, &sum, nullptr) == SQLITE_OK &&
        sqlite3_step(sum) == SQLITE_ROW) {
        total = sqlite3_column_int64(sum, 0);
    }
    sqlite3_finalize(sum);
    sqlite3_close(db);
    Check("SQLite", ran && total == 42 && std::string(sqlite3_libversion()) == SQLITE_VERSION,
          sqlite3_libversion());
}

void CheckImGuiAndStb() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {390.0f, 844.0f};
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Baking the font atlas runs stb_truetype and stb_rect_pack from the stb library.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // A new window shows from its second frame, once it knows its size.
    for (int frame = 0; frame < 2; ++frame) {
        ImGui::NewFrame();
        ImGui::Begin("Console");
        ImGui::TextUnformatted("hello");
        ImGui::End();
        ImGui::Render();
    }
    const ImDrawData* draw = ImGui::GetDrawData();
    Check("Dear ImGui", pixels && width > 0 && height > 0 && draw && draw->TotalVtxCount > 0, IMGUI_VERSION);
    ImGui::DestroyContext();

    const unsigned char junk[16] = {};
    int channels = 0;
    unsigned char* image = stbi_load_from_memory(junk, sizeof junk, &width, &height, &channels, 4);
    Check("stb", image == nullptr && stbi_failure_reason() != nullptr);
}

void CheckFormatAndLog() {
    auto text = std::make_shared<std::ostringstream>();
    spdlog::logger logger("check", std::make_shared<spdlog::sinks::ostream_sink_st>(*text));
    logger.set_pattern("%v");
    logger.info("{} of {}", 3, 4);
    Check("fmt", fmt::format("{:>5.1f}|{}", 2.25, "a") == "  2.2|a");
    Check("spdlog", text->str() == "3 of 4\n");
    Check("glm", glm::length(glm::vec2(3.0f, 4.0f)) == 5.0f);
}

}  // namespace

int main() {
    CheckFreeType();
    CheckYaml();
    CheckBox2D();
    CheckNavigation();
    CheckSqlite();
    CheckImGuiAndStb();
    CheckFormatAndLog();
    return failures == 0 ? 0 : 1;
}
