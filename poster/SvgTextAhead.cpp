// SPDX-License-Identifier: MIT
#include "SvgTextAhead.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "HelperThread.h"

// Passes text from one drawing thread to one reading thread through a ring of m_capacity bytes.
// Write copies text in and moves m_written on; Next hands out a pointer into the ring itself, and
// Taken moves m_taken on, which is what frees the room. m_lock guards both counts, m_done and
// m_stopped, and m_changed wakes either side when one of them changes.
CSvgTextAhead::CSvgTextAhead(size_t capacity) : m_capacity(capacity) {}

void CSvgTextAhead::Stop() {
    if (!m_started) {
        return;
    }
    m_started = false;
    {
        const std::lock_guard<std::mutex> held(m_lock);
        // Wakes a Write that waits for room; without it the join below would never return on a
        // full ring.
        m_stopped = true;
        m_changed.notify_all();
    }
    pthread_join(m_thread, nullptr);
}

bool CSvgTextAhead::Start(void (*draw)(void*), void* arg) {
    // Only the pages the text reaches are ever touched.
    m_text.reset(new (std::nothrow) char[m_capacity]);
    if (!m_text) {
        return false;
    }
    m_draw = draw;
    m_arg = arg;
    const auto run = [](void* self) -> void* {
        static_cast<CSvgTextAhead*>(self)->Run();
        return nullptr;
    };
    m_started = StartHelperThread(m_thread, run, this);
    return m_started;
}

void CSvgTextAhead::Run() {
    m_draw(m_arg);
    const std::lock_guard<std::mutex> held(m_lock);
    m_done = true;
    m_changed.notify_all();
}

void CSvgTextAhead::Write(const char* text, size_t length) {
    while (length > 0) {
        std::unique_lock<std::mutex> held(m_lock);
        m_changed.wait(held, [&] { return m_stopped || m_written - m_taken < m_capacity; });
        if (m_stopped) {
            return;
        }
        // Up to the end of the ring or of the room, whichever comes first.
        const size_t at = m_written % m_capacity;
        const size_t room = m_capacity - (m_written - m_taken);
        // With a capacity of 8, 14 bytes written and 10 taken, at is 6 and room 4: this pass
        // copies at most 2 bytes and the next goes on from the ring's start.
        const size_t n = std::min({length, room, m_capacity - at});
        held.unlock();
        std::memcpy(m_text.get() + at, text, n);  // room no reader looks at
        held.lock();
        m_written += n;
        m_changed.notify_all();
        text += n;
        length -= n;
    }
}

bool CSvgTextAhead::Next(const char*& text, size_t& length) {
    std::unique_lock<std::mutex> held(m_lock);
    m_changed.wait(held, [&] { return m_done || m_written > m_taken; });
    const size_t at = m_taken % m_capacity;
    // Waiting text that wraps comes out in two calls; 0 is left only when the drawing is done and
    // the ring empty.
    length = std::min(m_written - m_taken, m_capacity - at);
    text = m_text.get() + at;
    return length > 0;
}

void CSvgTextAhead::Taken(size_t length) {
    const std::lock_guard<std::mutex> held(m_lock);
    m_taken += length;
    m_changed.notify_all();
}
