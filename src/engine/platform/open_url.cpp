/*
 * Checks the scheme, in lower case only, before SDL opens the address.
 */
#include "engine/platform/open_url.h"

#include <SDL_misc.h>

namespace engine {

bool OpenUrl(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
