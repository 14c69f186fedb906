#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>

#include <optional>

namespace vistrel {

// What is done with a movie file written in fragments (each second of it readable on its own,
// so that a crash or a full disk loses at most the last one) once writing has ended.
// Any thread; each call works on its own file handles.
class FragmentedMovie {
public:
    // Rewrites the file as a regular QuickTime movie with one sample table, as every player and
    // editor reads it: a stream copy into a temporary file in the same folder that then
    // replaces the original. On failure (a full disk, say) the fragmented file stays as it was
    // and the temporary file is removed.
    static std::optional<Error> remuxToRegularMovie(const QString& path);

    // Seconds of video that can be read back from the file (the first frame to the end of the
    // last whole one); 0 when there is none.
    static double readableVideoSeconds(const QString& path);
};

} // namespace vistrel
