// The floor under the game's start-up time: a bare SDL2 window made as the game's SDL
// backend makes its own (same size, flags and renderer), cleared to the logo's white and
// presented once. Prints how long its first frame took, from main() and, when the
// launcher exported NINESEATS_LAUNCH_NS (its wall clock in nanoseconds just before the
// exec), from the launch, so that loading the program's libraries counts as well.
//
// A second line gives its phases: SDL's video subsystem, the window, the renderer and the
// present.
//
// With --textured it also uploads one picture the size of the logo's bottom strip and
// draws it before presenting: the cost a first frame with any picture pays in the
// renderer (a software GL stack compiles its shaders then), which the game cannot avoid.
//
//   startup-floor [--textured]   (tools/measure-startup.sh runs both next to the game)

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 600;
constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 90;

double msSinceLaunch() {
    const char* launch = std::getenv("NINESEATS_LAUNCH_NS");
    if (!launch || !*launch) return -1.0;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return static_cast<double>(now - std::strtoll(launch, nullptr, 10)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const bool textured = argc > 1 && std::strcmp(argv[1], "--textured") == 0;
    auto since = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    };
    auto step = std::chrono::steady_clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "startup-floor: SDL video: %s\n", SDL_GetError());
        return 1;
    }
    const double videoMs = since(step);
    step = std::chrono::steady_clock::now();
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE);
    const double windowMs = since(step);
    step = std::chrono::steady_clock::now();
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "startup-floor: SDL window or renderer: %s\n", SDL_GetError());
        return 1;
    }
    const double rendererMs = since(step);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    if (textured) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kPictureWidth) * kPictureHeight, 0xff808080u);
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 kPictureWidth, kPictureHeight);
        if (picture) {
            SDL_UpdateTexture(picture, nullptr, pixels.data(), kPictureWidth * 4);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
            const SDL_Rect at{0, kHeight - kPictureHeight, kPictureWidth, kPictureHeight};
            SDL_RenderCopy(renderer, picture, nullptr, &at);
        }
    }
    step = std::chrono::steady_clock::now();
    SDL_RenderPresent(renderer);
    const double presentMs = since(step);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double launched = msSinceLaunch();
    if (launched >= 0) {
        std::printf("floor%s: first frame after %.1f ms (from launch %.1f ms)\n", textured ? " textured" : "", ms,
                    launched);
    } else {
        std::printf("floor%s: first frame after %.1f ms\n", textured ? " textured" : "", ms);
    }
    std::printf("floor%s phases: SDL video %.1f, window %.1f, renderer %.1f, present %.1f ms\n", textured ? " textured" : "",
                videoMs, windowMs, rendererMs, presentMs);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
