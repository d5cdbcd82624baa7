// Counts the frames that a program shows, so that a benchmark can read the frame rate of a program it did not build.
// Loaded ahead of SDL (LD_PRELOAD), it passes each call that shows a frame on, and keeps their count in the eight
// bytes of the file that VELOR_FRAME_COUNT names, which the benchmark reads while the program runs.
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using Count = std::atomic<std::uint64_t>;

Count* mapCount() {
    const char* path = std::getenv("VELOR_FRAME_COUNT");
    if (!path) return nullptr;
    const int file = open(path, O_RDWR | O_CREAT, 0600);
    if (file < 0) return nullptr;
    void* memory = ftruncate(file, sizeof(Count)) == 0
                       ? mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    close(file);
    return memory == MAP_FAILED ? nullptr : static_cast<Count*>(memory);
}

void countFrame() {
    static Count* const count = mapCount();
    if (count) count->fetch_add(1, std::memory_order_relaxed);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// A program that draws with OpenGL shows its frames so.
void SDL_GL_SwapWindow(void* window) {
    static const auto show = next<void (*)(void*)>("SDL_GL_SwapWindow");
    countFrame();
    show(window);
}

// A program that draws with SDL's renderer shows them so; SDL's own call to the function above is not seen here.
void SDL_RenderPresent(void* renderer) {
    static const auto show = next<void (*)(void*)>("SDL_RenderPresent");
    countFrame();
    show(renderer);
}
}
