/*
 * Turns a cursor into page positions on a ring as long as the pages' summed widths. Creation fixes
 * where pages begin; the late update then sets them at their signed distance from the cursor. A
 * drag or its glide writes the cursor during update, ScrollToSicker at once or through a tween, so
 * the layout sees the frame's latest value.
 */
#include "map/stickers/InfinityScroll.h"

#include "engine/base/Errors.h"
#include "engine/scene/App.h"

namespace Ruridid {

void ScrollSprites::OnCreate() {
    for (SpriteUVScrollX* scroll : Object().FindAllInChildren<SpriteUVScrollX>()) {
        scroll->SetEnabled(false);
        _spriteUVScrolls.emplace_back(scroll);
    }
}

void ScrollSprites::SetWorldOffset(float offset) {
    for (const Ref<SpriteUVScrollX>& scroll : _spriteUVScrolls) {
        scroll->SetWorldOffset(offset);
        scroll->UpdateScroll();
    }
}

StickerController* InfinityScroll::PageEntry::FindSticker(std::string_view id) const {
    const auto found = std::ranges::find_if(stickers, [&](const auto& sticker) { return sticker->MatchId(id); });
    return found == stickers.end() ? nullptr : found->Get();
}

void InfinityScroll::Validate() {
    // A period of zero would make std::fmod and std::remainder return NaN.
    if (_pages.empty() || std::ranges::any_of(_pages, [](const auto& page) { return page->Size() <= 0; }))
        throw ContentError("an album needs pages, each of some width");
}

void InfinityScroll::OnCreate() {
    for (const Ref<InfinityScrollPage>& page : _pages) {
        const std::vector<StickerController*> stickers = page->Object().FindAllInChildren<StickerController>();
        // The period so far is the page's origin: widths 30, 20 and 30 give origins 0, 30 and 50,
        // and a period of 80.
        _entries.push_back({page, {stickers.begin(), stickers.end()}, _period});
        page->SetPosition(_period);
        _period += page->Size();
    }
}

float InfinityScroll::DistanceToCursor(float position) const {
    // The result lies within half a period either way: with period 80 and cursor 70, position 10
    // gives -60, which becomes 20.
    return std::remainder(position - _cursor, _period);
}

void InfinityScroll::OnLateUpdate() {
    std::ranges::sort(_entries, {}, [this](const PageEntry& entry) { return DistanceToCursor(entry.originPosition); });
    for (const PageEntry& entry : _entries)
        entry.page->SetPosition(DistanceToCursor(entry.originPosition));
    _scrollSprites->SetWorldOffset(_cursor);
}

StickerController* InfinityScroll::FindSticker(std::string_view id) const {
    for (const PageEntry& entry : _entries)
        if (StickerController* sticker = entry.FindSticker(id))
            return sticker;
    return nullptr;
}

void InfinityScroll::ScrollToSicker(std::string_view stickerId, float offset, float duration) {
    const auto entry = std::ranges::find_if(_entries, [&](const auto& each) { return each.FindSticker(stickerId); });
    if (entry == _entries.end())
        return;
    const float inPage = entry->FindSticker(stickerId)->Object().LocalPosition().x;
    const float target = std::fmod(inPage + entry->originPosition + offset, _period);
    // A glide still running would go on overwriting the cursor set below.
    _glide.Kill();
    if (duration <= 0) {
        _cursor = target;
        return;
    }
    // Moves the start by whole rounds, so that a plain tween takes the short way: from 70 to 10 in
    // a period of 80, it starts at -10.
    _cursor = target - DistanceToCursor(target);
    _glide = Tween::Field(*this, _cursor, target, duration);
}

void InfinityScrollMotion::OnCreate() {
    _scroll = &Object().Get<InfinityScroll>();
    _velocityTracker.emplace(_scroll->GetCursor(), _trackVelocityFrames);
}

void InfinityScrollMotion::Restart() {
    _position = _scroll->GetCursor();
    _velocityTracker->Restart(_position);
}

void InfinityScrollMotion::OnBeginDrag(Vec3 worldPosition) {
    // Must come first, as it refreshes the position that _downCursor copies; it also drops the
    // speed of a running glide.
    Restart();
    _isDrag = true;
    _downPosition = worldPosition.x;
    _downCursor = _position;
}

void InfinityScrollMotion::OnUpdate() {
    if (!_isDrag)
        _position += _velocityTracker->GetVelocity() * Time::Delta();
    // _position itself stays unwrapped, so the velocity tracker sees no jump when the cursor
    // passes the end of a round.
    _scroll->SetWrappedCursor(_position);
}

void InfinityScrollMotion::OnLateUpdate() {
    // The share is capped at 1, which an inertia of 7 reaches in frames of a seventh of a second
    // or longer.
    if (_isDrag)
        _velocityTracker->Track(_position);
    else
        _velocityTracker->Suppress(std::min(_inertia * Time::Delta(), 1.f));
}

} // namespace Ruridid
