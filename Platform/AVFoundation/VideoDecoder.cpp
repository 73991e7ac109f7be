#include "AVFoundation/VideoDecoder.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace av {

namespace {

void ensureInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

struct Unref {
    void operator()(GstElement* e) const { gst_object_unref(e); }
};

std::string messageOf(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) {
        g_error_free(error);
    }
    return text;
}

// The picture of one sample as premultiplied ARGB32 (GStreamer's BGRA on little-endian machines; video is opaque).
std::shared_ptr<ui::Image> imageOf(GstSample* sample) {
    GstVideoInfo info;
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) {
        return nullptr;
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        return nullptr;
    }
    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    bitmap->width = GST_VIDEO_INFO_WIDTH(&info);
    bitmap->height = GST_VIDEO_INFO_HEIGHT(&info);
    bitmap->stride = bitmap->width * 4;
    const int sourceStride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
    const std::size_t needed = static_cast<std::size_t>(sourceStride) * static_cast<std::size_t>(bitmap->height);
    if (bitmap->width <= 0 || bitmap->height <= 0 || sourceStride < bitmap->stride || map.size < needed) {
        gst_buffer_unmap(buffer, &map);
        return nullptr;
    }
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height));
    for (int y = 0; y < bitmap->height; ++y) {
        std::memcpy(bitmap->pixels.data() + static_cast<std::size_t>(y) * bitmap->stride,
                    map.data + static_cast<std::size_t>(y) * sourceStride, static_cast<std::size_t>(bitmap->stride));
    }
    gst_buffer_unmap(buffer, &map);
    return std::make_shared<ui::Image>(bitmap, 1.0);
}

} // namespace

DecodedVideo decodeVideoFile(const std::string& path) {
    ensureInitialised();
    DecodedVideo out;
    GError* error = nullptr;
    // The path goes in as a property, never into the pipeline text.
    std::unique_ptr<GstElement, Unref> pipeline(gst_parse_launch(
        "filesrc name=source ! decodebin ! videoconvert ! video/x-raw,format=BGRA ! appsink name=sink sync=false",
        &error));
    if (!pipeline) {
        out.error = messageOf(error);
        return out;
    }
    if (error) {
        g_error_free(error);
    }
    GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline.get()), "source");
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline.get()), "sink");
    g_object_set(source, "location", path.c_str(), nullptr);
    gst_object_unref(source);
    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_object_unref(sink);
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        out.error = "the file could not be opened";
        return out;
    }
    // A file that does not decode posts an error and never ends its stream, so the bus is read between pulls.
    GstBus* bus = gst_element_get_bus(pipeline.get());
    const gint64 deadline = g_get_monotonic_time() + 20 * G_TIME_SPAN_SECOND;
    while (true) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 50 * GST_MSECOND);
        if (!sample) {
            if (gst_app_sink_is_eos(GST_APP_SINK(sink))) {
                break;
            }
            if (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
                GError* busError = nullptr;
                gst_message_parse_error(message, &busError, nullptr);
                out.error = messageOf(busError);
                gst_message_unref(message);
                break;
            }
            if (g_get_monotonic_time() > deadline) {
                out.error = "decoding took too long";
                break;
            }
            continue;
        }
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        const double time = buffer && GST_BUFFER_PTS_IS_VALID(buffer)
                                ? static_cast<double>(GST_BUFFER_PTS(buffer)) / GST_SECOND
                                : (out.frames.empty() ? 0 : out.frames.back().time);
        const double length = buffer && GST_BUFFER_DURATION_IS_VALID(buffer)
                                  ? static_cast<double>(GST_BUFFER_DURATION(buffer)) / GST_SECOND
                                  : 0;
        if (auto image = imageOf(sample)) {
            out.frames.push_back({time, std::move(image)});
            out.duration = std::max(out.duration, time + length);
        }
        gst_sample_unref(sample);
    }
    gst_object_unref(bus);
    if (!out.error.empty()) {
        out.frames.clear();
        out.duration = 0;
    } else if (out.frames.empty()) {
        out.error = "the file holds no video";
    }
    gst_object_unref(sink);
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    std::stable_sort(out.frames.begin(), out.frames.end(),
                     [](const VideoFrame& a, const VideoFrame& b) { return a.time < b.time; });
    return out;
}

} // namespace av
