#pragma once

namespace Engine {

/// The page's canvas as the browser API's calls name it: web_host.js maps the name to the canvas that the
/// page hands the program, whatever the page calls it.
inline constexpr const char* kCanvas = "!canvas";

}  // namespace Engine
