// SPDX-License-Identifier: MIT
// SVG text drawn on another core ahead of the file it goes into: a poster's
// radial walls are drawn while its ring walls are written, and wait in a
// bounded buffer until the canvas writing the file takes them in.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "SvgCanvas.h"

class CSvgTextAhead final : public SvgTextBuffer {
public:
    // The most text that waits; nothing is started yet.
    explicit CSvgTextAhead(size_t capacity);
    ~CSvgTextAhead() { Stop(); }
    CSvgTextAhead(const CSvgTextAhead&) = delete;
    CSvgTextAhead& operator=(const CSvgTextAhead&) = delete;

    // Runs draw(arg) on a thread of its own, its text written here; false
    // when no buffer or no thread could be had, and the caller draws itself.
    bool Start(void (*draw)(void*), void* arg);
    // Stops the drawing if it is still going, and waits for its thread.
    void Stop();

    // The drawing's side: waits for room, and drops the text once the
    // reader has stopped.
    void Write(const char* text, size_t length) override;

    // The reader's side: the next stretch of text waiting, once there is one;
    // false once the drawing is done and all of it was taken.
    bool Next(const char*& text, size_t& length) override;
    void Taken(size_t length) override;

private:
    void Run();

    std::unique_ptr<char[]> m_text;
    size_t m_capacity;
    size_t m_written = 0;  // bytes ever written, and taken: the buffer is a ring
    size_t m_taken = 0;
    bool m_done = false;     // the drawing wrote all it will
    bool m_stopped = false;  // the reader wants no more
    std::mutex m_lock;
    std::condition_variable m_changed;
    void (*m_draw)(void*) = nullptr;
    void* m_arg = nullptr;
    pthread_t m_thread{};
    bool m_started = false;
};
