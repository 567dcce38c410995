/*
 * Works out how a cut object splits and then shows the two halves falling. Relative and Band
 * reduce the swipe to one of five bands, Thrown or Barrel turns the band into a Layout of plain
 * numbers, and Play builds the pictures and holders from it and starts two tweens. When a fall
 * ends, Drop lets that half's picture go, while the holder waits for Remove. Remove must come
 * before a second Play, because Play overwrites the members through which the old holders are
 * found.
 */
#include "enemies/CutHalves.h"

#include <cmath>

#include "platform/render/BitmapLibrary.h"

namespace tesk {

namespace {

constexpr double FallSeconds = 1.2;
constexpr double FloorY = 1280;

bool within(double d, double lo, double hi) { return d >= lo && d <= hi; }

double radians(double degrees) { return degrees * M_PI / 180.0; }

CutHalves::Half placed(Rect source, Point holderAt, double holderRotation, Point bitmapAt, double bitmapRotation = 0) {
    CutHalves::Half h;
    h.source = source;
    h.holderAt = holderAt;
    h.holderRotation = holderRotation;
    h.bitmapAt = bitmapAt;
    h.bitmapRotation = bitmapRotation;
    return h;
}

}  // namespace

double CutHalves::Relative(double angle, double rotation) {
    double d = angle - rotation;
    // The floor brings any difference, negative ones too, into 0 to 360 before the upper half is
    // folded down. Angle -170 with rotation 30 gives -200, then 160; a difference of 200 becomes
    // -160.
    d -= 360 * std::floor(d / 360);
    if (d > 180) d -= 360;
    return d;
}

// Opposite swipes along one line share a band: 45 and -135 both give 3, 135 and -45 both give 4.
// Band 1 lies within 10 degrees of a right angle and band 2 within 20 of the object's own axis.
// The order decides shared bounds, so 80 is band 1. A value such as 20.5 falls between ranges and
// gives 5, which the layouts treat as an untilted cut across.
int CutHalves::Band(double d) {
    if (within(d, 80, 100) || within(d, -100, -80)) return 1;
    if (within(d, -20, 20) || d >= 160 || d <= -160) return 2;
    if (within(d, 21, 79) || within(d, -159, -101)) return 3;
    if (within(d, 101, 159) || within(d, -80, -21)) return 4;
    return 5;
}

CutHalves::Layout CutHalves::Thrown(double angle, double rotation, double w, double h, Point at, double lastX,
                                    double prevX) {
    int band = Band(Relative(angle, rotation));
    Rect left{0, 0, w / 2, h}, right{w / 2, 0, w / 2, h};
    Rect top{0, 0, w, h / 2}, bottom{0, h / 2, w, h / 2};
    double turn = band == 3 ? rotation - 45 : band == 4 ? rotation + 45 : rotation;
    Layout l;
    if (band == 2) {  // along the object: it stands whole at its point
        l.a = placed(bottom, at, turn, {-w / 2, -h / 2});
        l.b = placed(top, at, turn, {-w / 2, -h / 2});
    } else {  // across: each half centred on its own holder
        // With w = 100 the left half spans 0 to 50 and shifts by -25, the right one spans 50 to
        // 100 and shifts by -75, so each is centred on its holder's x.
        l.a = placed(left, at, turn, {-w / 4, -h / 2});
        l.b = placed(right, {at.x, at.y + h / 2}, turn, {-3 * w / 4, -h / 2});
    }
    // Only the sign of the last move counts; with equal x values the halves go left.
    bool toRight = lastX > prevX;
    double dxA = toRight ? 550 : -550, dxB = toRight ? 410 : -410;
    l.a.fallTo = {at.x + dxA, FloorY};
    // The control point sits halfway along and above the holder, so the half is thrown up before
    // it drops; half b gets a flatter arc.
    l.a.fallControl = {at.x + dxA / 2, l.a.holderAt.y - 400};
    l.a.turnPerUpdate = -15;
    l.b.fallTo = {at.x + dxB, FloorY};
    l.b.fallControl = {at.x + dxB / 2, l.b.holderAt.y - 100};
    l.b.turnPerUpdate = 15;
    return l;
}

CutHalves::Layout CutHalves::Barrel(double angle, double w, double h, Point at, double lastX, double prevX) {
    double d = Relative(angle, 0);
    int band = Band(d);
    Rect left{0, 0, w / 2, h}, right{w / 2, 0, w / 2, h};
    Rect top{0, 0, w, h / 2}, bottom{0, h / 2, w, h / 2};
    double turn = band == 3 ? -45 : band == 4 ? 45 : 0;
    bool toRight = lastX > prevX;
    double dxA = toRight ? 400 : -400, dxB = toRight ? 360 : -360;
    double spinA = 0, spinB = 0;
    if (band == 1) {  // split down the middle: the halves fly apart, turning away from each other
        dxA = -130;
        dxB = 130;
        // At d = 90 half a turns by 15 per update and half b by -15; at d = -90 the signs swap.
        spinA = d > 0 ? 15 : -15;
        spinB = -spinA;
    }
    // The box a turned picture covers.
    double c = std::abs(std::cos(radians(turn))), s = std::abs(std::sin(radians(turn)));
    // With turn 0 this is just w by h. At 45 degrees a picture of 80 by 120 covers about 141 both
    // ways.
    double wTurned = w * c + h * s, hTurned = w * s + h * c;
    Layout l;
    // Half a tilts the bitmap inside an upright holder, so its offsets come from the turned box.
    // Half b tilts the holder itself and keeps the plain sizes.
    l.a = placed(band == 2 ? top : left, at, 0, {-wTurned / 4, -hTurned / 2}, turn);
    l.b = placed(band == 2 ? bottom : right, at, turn, {-3 * w / 4, -h / 2});
    l.a.fallTo = {at.x + dxA, FloorY};
    l.a.fallControl = {at.x + dxA / 2, at.y - 200};
    l.a.turnPerUpdate = spinA;
    l.b.fallTo = {at.x + dxB, FloorY};
    l.b.fallControl = {at.x + dxB / 2, at.y - 30};
    l.b.turnPerUpdate = spinB;
    return l;
}

void CutHalves::Play(Scope& scope, DisplayObject& clip, const std::string& picture, const Layout& layout,
                     std::function<void()> fallen) {
    auto* scene = clip.parent();
    const BitmapData* still = BitmapLibrary::global().find(picture);
    if (!scene || !still) return;
    auto copy = std::make_shared<BitmapData>(*still);
    auto make = [&](const Half& half, std::shared_ptr<BitmapData>& data, std::shared_ptr<Bitmap>& bitmap,
                    std::shared_ptr<Sprite>& holder) {
        // Each half gets a picture of full size with only its own part copied in, at the same
        // place. That is why layout offsets count from the corner of the whole picture.
        data = std::make_shared<BitmapData>(copy->width(), copy->height());
        data->copyPixels(*copy, half.source, {half.source.x, half.source.y});
        bitmap = std::make_shared<Bitmap>(data);
        bitmap->smoothing = true;
        bitmap->x = half.bitmapAt.x;
        bitmap->y = half.bitmapAt.y;
        bitmap->rotation = half.bitmapRotation;
        holder = std::make_shared<Sprite>();
        holder->x = half.holderAt.x;
        holder->y = half.holderAt.y;
        holder->rotation = half.holderRotation;
        holder->mouseEnabled = false;
        holder->addChild(bitmap);
        // The index of clip is looked up again for each half, so the second one lands above the
        // first and still below clip.
        scene->addChildAt(holder, static_cast<std::size_t>(scene->getChildIndex(clip)));
    };
    make(layout.a, m_bBitmapData_A, m_bBitmap_A, m_sSprite_A);
    make(layout.b, m_bBitmapData_B, m_bBitmap_B, m_sSprite_B);

    auto fall = [&](const Half& half, const std::shared_ptr<Sprite>& holder) {
        TweenProps p;
        p.to = {.x = half.fallTo.x, .y = half.fallTo.y};
        p.control = half.fallControl;
        p.seconds = FallSeconds;
        p.ease = Ease::SineOut;
        Tween t = Tween::to(scope, holder, p);
        // The raw pointer does not keep the holder alive; the m_sSprite members do that while the
        // fall runs.
        if (half.turnPerUpdate != 0)
            t.onUpdate([h = holder.get(), turn = half.turnPerUpdate] { h->rotation += turn; });
        return t;
    };
    m_tTween2 = fall(layout.a, m_sSprite_A);
    m_tTween3 = fall(layout.b, m_sSprite_B);
    m_tTween2.onComplete([this] { Drop({m_sSprite_A, m_bBitmap_A, m_bBitmapData_A, m_tTween2}); });
    // Only this fall reports back, after its own half is dropped. Both callbacks hold this, so the
    // object must outlive its running tweens.
    m_tTween3.onComplete([this, fallen = std::move(fallen)] {
        Drop({m_sSprite_B, m_bBitmap_B, m_bBitmapData_B, m_tTween3});
        if (fallen) fallen();
    });
    m_tTween2.play();
    m_tTween3.play();
}

// A half that has fallen: hidden, its picture let go; the holder stays until Remove.
void CutHalves::Drop(Piece piece) {
    piece.fall.stop();
    if (piece.holder) piece.holder->visible = false;
    if (piece.bitmap) piece.bitmap->bitmapData = nullptr;
    // Piece holds references, so this empties the member itself and not a copy.
    piece.data = nullptr;
}

void CutHalves::Remove() {
    for (auto* pair : {&m_sSprite_A, &m_sSprite_B}) {
        auto& holder = *pair;
        // Skipping empty holders lets Remove run twice, or before any Play.
        if (!holder) continue;
        if (auto* p = holder->parent()) p->removeChild(*holder);
        holder = nullptr;
    }
    m_tTween2.stop();
    m_tTween3.stop();
    m_bBitmapData_A = m_bBitmapData_B = nullptr;
    m_bBitmap_A = m_bBitmap_B = nullptr;
}

}  // namespace tesk
