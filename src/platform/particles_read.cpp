// The reader of our effect template text.
//
// Format, one statement a line; '#' starts a comment line; words are
// separated by blanks:
//
//   particles 1                      the first line
//   object NAME                      opens an object; the first is the root,
//     position X Y Z                 and every object inside it up to its
//     rotation X Y Z                 "end" is its child (Euler degrees)
//     scale X Y Z
//     held                           on the root, before its children: a mark
//                                    the game keeps and ends itself
//     emitter KEY VALUE ...          required on every object
//     material NAME [texture RES] [colour R G B A]
//     sound RES [volume V] [delay SECONDS]
//     behaviour KIND [FIELD VALUE ...]
//     object CHILD ... end
//   end
//
// Emitter keys: duration, rate, burst, lifetime, speed, spread, size,
// end_size, colour (4 values), fade (0/1), gravity, max, awake (0/1), loop
// (0/1; 1 only in a held template: a looping emitter runs until the game ends
// its effect, and one the game does not hold must end by itself).  Behaviour
// kinds and their fields: star, star2, star3; EFE_MeshAnime (onceFlg,
// offsetAnimeYFlg, offsetSpd, animeSpeed, uvX, uvY, delay); PataAni
// (all_koma, yoko_koma, tate_koma, change_koma, loop_type, time2); Move and
// Move2 (wait, moveTime, time2, plyspd, drainFlg, worldFlg, bothTagflg,
// trigger X Y Z, target X Y Z); SeWait (wait S..., pro_wait, plyspd);
// EFE_ParticleAction (setRot X Y Z, randomFlg, rotOffFlg, moveRndFlg, spdVec3
// X Y Z, moveOnFlg, speed); LookAt (trigger X Y Z, fast_angle); ObjStalker
// (tag_obj NAME).  Unset fields keep their defaults.  Anything else, a number
// that is not finite, a zero cell count, an object without an emitter or more
// than the limits of particles.h refuses the whole template.  A main effect
// (star2 on its root) is removed in the first step in which its root holds no
// live particle, so its root emitter wants a burst or lifetimes that outlast
// the gaps of its rate.
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/particles.h"

namespace game::platform {

namespace {

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool number(std::string_view w, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Walks the key/value words of one statement.
struct Args {
  std::span<const std::string_view> w;
  size_t i = 0;
  bool ok = true;
  bool done() const { return i >= w.size(); }
  std::string_view key() { return w[i++]; }
  float f() {
    float v = 0;
    if (i >= w.size() || !number(w[i], v)) ok = false;
    ++i;
    return v;
  }
  int32_t n() {
    const float v = f();
    if (v != std::floor(v) || std::fabs(v) > 1e6f) ok = false;
    return static_cast<int32_t>(ok ? v : 0);
  }
  bool b() { return n() != 0; }
  V3 v3() {
    V3 v;
    v.x = f();
    v.y = f();
    v.z = f();
    return v;
  }
  Rgba rgba() {
    Rgba c;
    c.r = f();
    c.g = f();
    c.b = f();
    c.a = f();
    return c;
  }
  std::string_view word() {
    if (i >= w.size()) {
      ok = false;
      return {};
    }
    return w[i++];
  }
};

bool read_emitter(Args a, EmitterDef& e, std::string& why) {
  while (a.ok && !a.done()) {
    const std::string_view k = a.key();
    if (k == "duration")
      e.duration = a.f();
    else if (k == "rate")
      e.rate = a.f();
    else if (k == "burst")
      e.burst = a.n();
    else if (k == "lifetime")
      e.lifetime = a.f();
    else if (k == "speed")
      e.speed = a.f();
    else if (k == "spread")
      e.spread = a.f();
    else if (k == "size")
      e.start_size = a.f();
    else if (k == "end_size")
      e.end_size = a.f();
    else if (k == "colour")
      e.start_colour = a.rgba();
    else if (k == "fade")
      e.fade = a.b();
    else if (k == "gravity")
      e.gravity = a.f();
    else if (k == "max")
      e.max_particles = a.n();
    else if (k == "awake")
      e.play_on_awake = a.b();
    else if (k == "loop")
      e.loop = a.b();
    else {
      why = "unknown emitter key " + std::string(k);
      return false;
    }
  }
  if (!a.ok) {
    why = "bad emitter value";
    return false;
  }
  return true;
}

bool read_behaviour(Args a, EffectBehaviours& b, std::string& why) {
  const std::string_view kind = a.word();
  auto dup = [&](bool there) {
    if (there) why = "a second " + std::string(kind) + " on one object";
    return there;
  };
  auto unknown = [&](std::string_view k) {
    why = "unknown field " + std::string(k) + " of " + std::string(kind);
    return false;
  };
  if (kind == "star" || kind == "star2" || kind == "star3") {
    bool& f = kind == "star" ? b.star : kind == "star2" ? b.star2 : b.star3;
    if (dup(f)) return false;
    f = true;
  } else if (kind == "EFE_MeshAnime") {
    if (dup(b.mesh_anime.has_value())) return false;
    EfeMeshAnime& m = b.mesh_anime.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "onceFlg")
        m.onceFlg = a.b();
      else if (k == "offsetAnimeYFlg")
        m.offsetAnimeYFlg = a.b();
      else if (k == "offsetSpd")
        m.offsetSpd = a.f();
      else if (k == "animeSpeed")
        m.animeSpeed = a.f();
      else if (k == "uvX")
        m.uvX = a.n();
      else if (k == "uvY")
        m.uvY = a.n();
      else if (k == "delay")
        m.delay = a.f();
      else
        return unknown(k);
    }
  } else if (kind == "PataAni") {
    if (dup(b.pata_ani.has_value())) return false;
    PataAni& p = b.pata_ani.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "all_koma")
        p.all_koma = a.n();
      else if (k == "yoko_koma")
        p.yoko_koma = a.n();
      else if (k == "tate_koma")
        p.tate_koma = a.n();
      else if (k == "change_koma")
        p.change_koma = a.f();
      else if (k == "loop_type")
        p.loop_type = a.n();
      else if (k == "time2")
        p.time2 = a.f();
      else
        return unknown(k);
    }
  } else if (kind == "Move" || kind == "Move2") {
    if (dup(b.move.has_value())) return false;
    MoveBehaviour& m = b.move.emplace();
    m.second = kind == "Move2";
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "wait")
        m.wait = a.f();
      else if (k == "moveTime")
        m.moveTime = a.f();
      else if (k == "time2")
        m.time2 = a.f();
      else if (k == "plyspd")
        m.plyspd = a.f();
      else if (k == "drainFlg")
        m.drainFlg = a.n();
      else if (k == "worldFlg" && !m.second)
        m.worldFlg = a.n();
      else if (k == "bothTagflg" && !m.second)
        m.bothTagflg = a.n();
      else if (k == "trigger")
        m.trigger = a.v3();
      else if (k == "target")
        m.target = a.v3();
      else
        return unknown(k);
    }
  } else if (kind == "SeWait") {
    if (dup(b.se_wait.has_value())) return false;
    SeWait& s = b.se_wait.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "wait") {
        float v = 0;
        while (!a.done() && number(a.w[a.i], v)) {
          s.wait.push_back(v);
          ++a.i;
        }
      } else if (k == "pro_wait") {
        s.pro_wait = a.f();
      } else if (k == "plyspd") {
        s.plyspd = a.f();
      } else {
        return unknown(k);
      }
    }
  } else if (kind == "EFE_ParticleAction") {
    if (dup(b.particle_action.has_value())) return false;
    EfeParticleAction& p = b.particle_action.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "setRot")
        p.setRot = a.v3();
      else if (k == "randomFlg")
        p.randomFlg = a.b();
      else if (k == "rotOffFlg")
        p.rotOffFlg = a.b();
      else if (k == "moveRndFlg")
        p.moveRndFlg = a.b();
      else if (k == "spdVec3")
        p.spdVec3 = a.v3();
      else if (k == "moveOnFlg")
        p.moveOnFlg = a.b();
      else if (k == "speed")
        p.speed = a.f();
      else
        return unknown(k);
    }
  } else if (kind == "LookAt") {
    if (dup(b.look_at.has_value())) return false;
    LookAt& l = b.look_at.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "trigger")
        l.trigger = a.v3();
      else if (k == "fast_angle")
        l.fast_angle = a.f();
      else
        return unknown(k);
    }
  } else if (kind == "ObjStalker") {
    if (dup(b.stalker.has_value())) return false;
    ObjStalker& s = b.stalker.emplace();
    while (a.ok && !a.done()) {
      const std::string_view k = a.key();
      if (k == "tag_obj")
        s.tag_name = std::string(a.word());
      else
        return unknown(k);
    }
  } else {
    why = "unknown behaviour " + std::string(kind);
    return false;
  }
  if (!a.ok) {
    why = "bad value in " + std::string(kind);
    return false;
  }
  return true;
}

}  // namespace

// Shared with add(): what makes a template unfit to run.
bool effect_template_ok(const EffectTemplate& t, std::string& why) {
  if (t.objects.empty()) {
    why = "no objects";
    return false;
  }
  if (static_cast<int>(t.objects.size()) > kEffectMaxObjects) {
    why = "too many objects";
    return false;
  }
  for (size_t i = 0; i < t.objects.size(); ++i) {
    const EffectObjectDef& o = t.objects[i];
    const bool root = i == 0;
    if (root ? o.parent != -1 : (o.parent < 0 || static_cast<size_t>(o.parent) >= i)) {
      why = "a broken tree";
      return false;
    }
    if (!o.has_emitter) {
      why = root ? "the root has no emitter" : "object " + o.name + " has no emitter";
      return false;
    }
    const EmitterDef& e = o.emitter;
    if (e.loop && !t.held) {
      why = "object " + o.name + ": an endless emitter (loop) in an effect that is not held";
      return false;
    }
    if (!(e.duration > 0 && e.duration <= kEmitterMaxSeconds && e.lifetime > 0 &&
          e.lifetime <= kEmitterMaxSeconds)) {
      why = "object " + o.name + ": duration and lifetime must lie in (0, 60] seconds";
      return false;
    }
    if (e.max_particles < 1 || e.max_particles > kEmitterMaxParticles || e.burst < 0 || e.rate < 0) {
      why = "object " + o.name + ": particle counts out of range";
      return false;
    }
    const EffectBehaviours& b = o.behaviours;
    if (b.mesh_anime && (b.mesh_anime->uvX < 1 || b.mesh_anime->uvY < 1)) {
      why = "object " + o.name + ": EFE_MeshAnime has a zero cell count";
      return false;
    }
    if (b.pata_ani && (b.pata_ani->all_koma < 1 || b.pata_ani->yoko_koma < 1 || b.pata_ani->tate_koma < 1)) {
      why = "object " + o.name + ": PataAni has a zero cell count";
      return false;
    }
    if (b.stalker) {
      bool found = false;
      for (const EffectObjectDef& other : t.objects) found = found || other.name == b.stalker->tag_name;
      if (!found) {
        why = "object " + o.name + ": ObjStalker follows no object of the effect";
        return false;
      }
    }
  }
  return true;
}

bool read_effect_template(std::string_view text, EffectTemplate& out, std::string& error) {
  out = {};
  EffectTemplate t;
  std::vector<int> open;  // the objects being read, innermost last
  bool header = false, closed_root = false;
  int line_no = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(line_no) + ": " + why;
    return false;
  };
  if (text.size() > kEffectMaxBytes) {
    error = "too large";
    return false;
  }
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    const std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    if (!header) {
      if (w.size() != 2 || w[0] != "particles" || w[1] != "1") return fail("not an effect template");
      header = true;
      continue;
    }
    const std::string_view kind = w[0];
    if (kind == "object") {
      if (w.size() != 2) return fail("object takes one name");
      if (closed_root || (open.empty() && !t.objects.empty())) return fail("a second root");
      if (static_cast<int>(open.size()) >= kEffectMaxDepth) return fail("too deep");
      if (static_cast<int>(t.objects.size()) >= kEffectMaxObjects) return fail("too many objects");
      EffectObjectDef& o = t.objects.emplace_back();
      o.name = std::string(w[1]);
      o.parent = open.empty() ? -1 : open.back();
      if (!open.empty())
        t.objects[static_cast<size_t>(open.back())].children.push_back(
            static_cast<int>(t.objects.size() - 1));
      open.push_back(static_cast<int>(t.objects.size() - 1));
      continue;
    }
    if (kind == "held") {
      // Said of the whole effect, so on its root, before its first child.
      if (w.size() != 1) return fail("held takes nothing");
      if (open.size() != 1 || t.objects.size() != 1) return fail("held belongs to the root");
      t.held = true;
      continue;
    }
    if (kind == "end") {
      if (open.empty() || w.size() != 1) return fail("end without object");
      open.pop_back();
      closed_root = open.empty();
      continue;
    }
    if (open.empty()) return fail("a statement outside any object");
    EffectObjectDef& o = t.objects[static_cast<size_t>(open.back())];
    Args a{std::span<const std::string_view>(w).subspan(1)};
    std::string why;
    if (kind == "position" || kind == "scale" || kind == "rotation") {
      const V3 v = a.v3();
      if (!a.ok || !a.done()) return fail(std::string(kind) + " takes three numbers");
      if (kind == "position")
        o.position = v;
      else if (kind == "scale")
        o.scale = v;
      else
        o.rotation = euler_rotation(v.x, v.y, v.z);
    } else if (kind == "emitter") {
      if (o.has_emitter) return fail("a second emitter on one object");
      if (!read_emitter(a, o.emitter, why)) return fail(why);
      o.has_emitter = true;
    } else if (kind == "material") {
      if (o.has_material) return fail("a second material on one object");
      o.material.name = std::string(a.word());
      while (a.ok && !a.done()) {
        const std::string_view k = a.key();
        if (k == "texture")
          o.material.texture = std::string(a.word());
        else if (k == "colour")
          o.material.colour = a.rgba();
        else
          return fail("unknown material key " + std::string(k));
      }
      if (!a.ok) return fail("bad material");
      o.has_material = true;
    } else if (kind == "sound") {
      if (o.sound) return fail("a second sound on one object");
      SoundCueDef s;
      s.name = std::string(a.word());
      while (a.ok && !a.done()) {
        const std::string_view k = a.key();
        if (k == "volume")
          s.volume = a.f();
        else if (k == "delay")
          s.delay = a.f();
        else
          return fail("unknown sound key " + std::string(k));
      }
      if (!a.ok || s.delay < 0 || s.delay > kEmitterMaxSeconds) return fail("bad sound");
      o.sound = std::move(s);
    } else if (kind == "behaviour") {
      if (!read_behaviour(a, o.behaviours, why)) return fail(why);
    } else {
      return fail("unknown statement " + std::string(kind));
    }
  }
  if (!header) {
    error = "not an effect template";
    return false;
  }
  if (!open.empty()) {
    error = "an object without its end";
    return false;
  }
  if (!effect_template_ok(t, error)) return false;
  out = std::move(t);
  return true;
}

}  // namespace game::platform
