#pragma once

#include <QString>

namespace vistrel::test {

// Points HOME and the XDG folders of this process at a fresh temporary folder so that tests
// running in parallel never share settings or saved files. Called by the test mains before
// the Qt application object exists.
void isolateUserFolders();

// The root of a fresh temporary folder made by isolateUserFolders().
QString isolatedRoot();

// A file of tests/fixtures.
QString fixturePath(const QString& relativePath);

} // namespace vistrel::test
