// TEMP: statistics of the batches of table frames, seats thinking in real time.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include "TableRig.h"
#include "stage/headless/HeadlessBackend.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"
#include <typeinfo>
#include <cxxabi.h>
// Plays a table for 1,500 paced frames and prints how the drawing splits into batches. The
// benchmark steps the headless backend through the player and, for each newly drawn frame, records
// triangles, draw calls and texture changes. Up to three of those frames are also printed call by
// call, together with a recursive count of the table's visible nodes by type, which passes over
// everything below a hidden node. The spread of the three series is printed at the end.
static void census(stage::Node* n, std::map<std::string, int>& m, int& natural, int& stretched, std::map<std::string,int>& fonts) {
    if (!n->isVisible()) return;
    int status; char* d = abi::__cxa_demangle(typeid(*n).name(), nullptr, nullptr, &status);
    std::string t = d ? d : typeid(*n).name(); free(d);
    m[t]++;
    if (auto* ns = dynamic_cast<stage::NineSlice*>(n)) { if (ns->getContentSize() == ns->getOriginalSize()) natural++; else stretched++; }
    if (auto* l = dynamic_cast<stage::BitmapLabel*>(n)) fonts[l->getFontFile()] += l->getString().size();
    for (auto* c : n->getChildren()) census(c, m, natural, stretched, fonts);
}
namespace {
using benchtable::TablePlayer;
void BM_Dump(benchmark::State& state) {
    benchtable::GameWorld world;
    benchtable::TurnMode turns(false);
    stage::HeadlessBackend backend;
    stage::Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    const TablePlayer::Step step = [&](float dt) { backend.step(dt); };
    stage::Ref<GameScene> table = benchtable::arriveAt(scene.get(), step, turns);
    TablePlayer player(table.get(), step, [&](stage::Vec2 at) { backend.tap(at); });
    std::vector<int> tris, calls, sw;
    int dumped = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60 * 25; ++i) {
            // Real time has to pass here, since the seats think on their own while the frames
            // advance; 1,500 waits of 16.6 ms make about 25 s.
            std::this_thread::sleep_for(std::chrono::microseconds(16600));
            const std::uint64_t drawn = backend.frameCount();
            player.frame();
            // With no new frame drawn, lastFrame() would still be the one already counted.
            if (backend.frameCount() == drawn) continue;
            const auto& f = backend.lastFrame();
            // The starting handle matches no real texture, so the first call counts as a switch:
            // textures A, A, B, A give 3.
            int t = 0, s = 0; stage::TextureHandle last = ~0ull;
            for (const auto& c : f.calls) { t += c.indices.size() / 3; if (c.texture != last) ++s; last = c.texture; }
            tris.push_back(t); calls.push_back(f.calls.size()); sw.push_back(s);
            if (i % 300 == 0 && dumped++ < 3) {
            for (const auto& c : f.calls) {
                const stage::Image* img = c.texture ? backend.textureImage(c.texture) : nullptr;
                // The box starts inside out, so the first vertex sets all four sides.
                float x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
                for (const auto& v : c.vertices) { x0 = std::min(x0, v.x); y0 = std::min(y0, v.y); x1 = std::max(x1, v.x); y1 = std::max(y1, v.y); }
                std::printf("  tex %3llu %4dx%-4d blend %d/%d clip %d(%d,%d,%d,%d) v %4zu i %4zu box %.0f,%.0f-%.0f,%.0f\n",
                            (unsigned long long)c.texture, img ? img->width() : 0, img ? img->height() : 0,
                            (int)c.blend.src, (int)c.blend.dst, c.clipped, c.clip.x, c.clip.y, c.clip.w, c.clip.h,
                            c.vertices.size(), c.indices.size(), x0, y0, x1, y1);
            } std::printf("--\n");
            std::map<std::string,int> m, fonts; int nat=0, str=0; census(table.get(), m, nat, str, fonts);
            for (auto& [k,v] : m) std::printf("  %4d %s\n", v, k.c_str());
            std::printf("  nineslices natural %d stretched %d\n", nat, str);
            for (auto& [k,v] : fonts) std::printf("  font %s %d chars\n", k.c_str(), v); }
        }
    }
    // The series is taken by value, so sorting leaves the caller's order alone. Percentiles are
    // picked by index: with 1,500 values, p10 is v[150] and the median v[750].
    auto pr = [](const char* n, std::vector<int> v) { std::sort(v.begin(), v.end()); std::printf("%s: n %zu min %d p10 %d med %d p90 %d max %d\n", n, v.size(), v[0], v[v.size()/10], v[v.size()/2], v[v.size()*9/10], v.back()); };
    pr("triangles", tris); pr("calls", calls); pr("switches", sw);
    benchtable::leave(table, step);
}
BENCHMARK(BM_Dump)->Iterations(1);
}
