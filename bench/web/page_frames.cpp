#include "web/page_frames.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace Bench {

void MakeCanvasContextCurrent(int width, int height) {
    emscripten_set_canvas_element_size("#canvas", width, height);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) throw std::runtime_error("the page has no WebGL 2");
    emscripten_webgl_make_context_current(context);
}

FrameTimes TimeFrames(int count, const std::function<void()>& frame) {
    std::vector<double> times;
    for (int each = 0; each < count; ++each) {
        const double start = emscripten_get_now();
        frame();
        // A browser's finish may return before the drawing is done; reading a pixel cannot.
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        times.push_back(emscripten_get_now() - start);
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()), median};
}

}  // namespace Bench
