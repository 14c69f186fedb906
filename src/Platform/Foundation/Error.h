#pragma once

#include <QString>

namespace vistrel {

// An error object as the platform services report it: a domain and a code for programs, and
// the texts an error sheet shows to people.
struct Error {
    QString domain;
    int code = 0;
    QString localizedDescription;
    QString localizedFailureReason;
    QString localizedRecoverySuggestion;

    // For log lines: Error Domain=<domain> Code=<code> "<description>" (reason and suggestion
    // follow when present).
    QString description() const;

    friend bool operator==(const Error&, const Error&) = default;
};

} // namespace vistrel
