#pragma once

#include "Platform/Image/PageOutline.h"

#include <opencv2/core.hpp>

namespace vistrel {

// Scores how much a candidate outline looks like a page edge in the working picture: the share
// of its perimeter (and of its worst side) lying on an edge with a brightness or saturation step
// of one sign across it, weighted by how square its corners are and how large it is. Parts of a
// side outside the picture or hidden count against it, so a page whose outline cannot be
// verified never scores high. Any thread; the images are only read.
class PageOutlineScorer {
public:
    // `gray` and `saturation`: blurred 8-bit planes of one size.
    PageOutlineScorer(const cv::Mat& gray, const cv::Mat& saturation);

    // 0 … 1; orders the outline's corners. 0 for a concave, tiny or badly skewed outline.
    // A side whose edge runs on past a corner lowers the score: such a corner is where a
    // line of text or another sheet meets the page's side, not one of its corners.
    double score(PageOutline& outline) const;

    // The share of the segment (from → to) lying on an edge across it (a gradient pointing
    // along its normal) with a step of one sign.
    double support(const cv::Point2d& from, const cv::Point2d& to) const;

private:
    // The shares of a segment's samples with a step of either sign across it.
    struct Shares {
        double brighterInside = 0;
        double darkerInside = 0;
        double unseen = 0; // outside the picture
        double clearInside = 0; // with a plain strip inside
    };
    bool isPlainInside(const cv::Point2d& at, const cv::Point2d& outward) const;
    Shares shares(const cv::Point2d& from, const cv::Point2d& to) const;

    struct Plane {
        const cv::Mat& pixels;
        cv::Mat gradientX; // CV_16S
        cv::Mat gradientY;
    };
    // The step (inside minus outside, positive where the inside looks more like paper) when
    // `plane` has an edge across the side at `at`, else 0.
    static int stepAcross(const Plane& plane, int sign, const cv::Point2d& at, const cv::Point2d& outward);

    Plane gray_;
    Plane saturation_;
};

} // namespace vistrel
