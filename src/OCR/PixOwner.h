#pragma once

#include <leptonica/allheaders.h>

#include <memory>

namespace vistrel {

struct PixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};

// One reference to a Leptonica image, released with pixDestroy.
using PixOwner = std::unique_ptr<PIX, PixDeleter>;

struct BoxaDeleter {
    void operator()(BOXA* boxes) const { boxaDestroy(&boxes); }
};

using BoxaOwner = std::unique_ptr<BOXA, BoxaDeleter>;

} // namespace vistrel
