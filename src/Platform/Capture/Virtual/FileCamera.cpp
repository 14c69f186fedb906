/*
 * Presents a file as a camera with one format, whose size and rate come from the file. Creation
 * opens a reader to prove that the file decodes and to learn those properties, then drops it; each
 * stream opens a reader of its own and so begins at the first picture. The detailed reason for a
 * failure goes to the log, while the stream's caller gets a general error.
 */
#include "Platform/Capture/Virtual/FileCamera.h"

#include "Platform/Capture/CaptureError.h"
#include "Platform/Capture/Virtual/MovieFrameReader.h"
#include "Platform/Capture/Virtual/PacedFrameStream.h"

#include <QDebug>

#include <filesystem>

namespace vistrel {

namespace {

Error unreadableFileError()
{
    return CaptureError::make(CaptureError::Unknown, "The camera file could not be read.");
}

} // namespace

std::shared_ptr<FileCamera> FileCamera::create(const std::string& path, std::string* whyNot)
{
    std::string reason;
    // A successful open has already produced a first frame, so the properties below describe a
    // picture that was really read.
    const std::unique_ptr<MovieFrameReader> reader = MovieFrameReader::open(path, reason);
    if (!reader) {
        qWarning("camera file \"%s\" is not listed: %s", path.c_str(), reason.c_str());
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    }
    const MovieFrameReader::Properties& properties = reader->properties();
    Description description;
    description.mediaType = MediaType::Video;
    description.uniqueID = kUniqueID;
    description.modelID = "Vistrel File Camera VendorID_65535 ProductID_2";
    // Just the last part of the path: "/videos/clip.mp4" is listed as "clip.mp4".
    description.localizedName = std::filesystem::path(path).filename().string();
    description.formats.push_back(
        std::make_shared<CaptureDeviceFormat>(FormatDescription::createVideo(MediaCode::kVideoCodecJPEG_OpenDML,
                                                  properties.width, properties.height, "Motion JPEG"),
            std::vector<FrameRateRange> { { properties.frameDuration, properties.frameDuration } }));
    description.origin = Origin::Virtual;
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    return std::shared_ptr<FileCamera>(new FileCamera(std::move(description), path));
}

FileCamera::FileCamera(Description description, std::string path)
    : CaptureDevice(std::move(description))
    , path_(std::move(path))
{
}

std::unique_ptr<CaptureStream> FileCamera::openStream(CaptureStreamClient& client, Error* error)
{
    std::string reason;
    // Opened again because the file may have gone or changed since it was listed. The shared
    // pointer lets the producer keep the reader alive after this method returns.
    std::shared_ptr<MovieFrameReader> reader = MovieFrameReader::open(path_, reason);
    if (!reader) {
        qWarning("camera file \"%s\" cannot be streamed: %s", path_.c_str(), reason.c_str());
        if (error)
            *error = unreadableFileError();
        return nullptr;
    }
    const FormatDescription::Dimensions size = activeFormat()->formatDescription()->dimensions();
    // The due time and frame number are ignored: each call takes the next picture, and the pace
    // comes from the frame duration given to the stream, not from timestamps in the file.
    auto producer
        = [reader, size, path = path_](std::int64_t, const MediaTime&, CapturedVideoFrame& frame, Error& failure) {
              frame.mediaSubType = MediaCode::kVideoCodecJPEG_OpenDML;
              frame.width = size.width;
              frame.height = size.height;
              frame.data = reader->nextFrame();
              // An empty result means the reader could not go on. Reaching the end of a movie does
              // not cause it by itself, because the reader starts over.
              if (frame.data.empty()) {
                  qWarning("camera file \"%s\" stopped: %s", path.c_str(), reader->errorMessage().c_str());
                  failure = unreadableFileError();
              }
              return !frame.data.empty();
          };
    return std::make_unique<PacedFrameStream>(
        "file: capture", activeVideoMinFrameDuration(), std::move(producer), client);
}

} // namespace vistrel
