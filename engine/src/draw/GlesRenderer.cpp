#include "GlesRenderer.h"
#include "DriverLeakGuard.h"
#include "OffSurface.h"
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Texture.h>
#include <cstddef>
#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Positions arrive already in clip space, so there is no matrix uniform and a change of camera or
// view does not have to break a batch.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// Every fragment program starts with this: full precision where the fragment stage has it (a
// software rasteriser runs the reduced one slower, not faster), for the texels too, whose default
// in a fragment shader is low: read at low precision they cost Mesa's software GL more at every
// pixel (the home frame about 5 %).
const char* kFragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
)";

const char* kTintShader = R"(
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_colour;
}
)";

// Pictures drawn untinted (every vertex opaque white) take their texels as they are: no colour is
// interpolated or multiplied for each of their pixels. A texel times 1.0 is the texel, so they
// come out as the tinting program draws them.
const char* kPlainShader = R"(
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
}
)";

// Untextured triangles (colour layers) fill with their colour alone: no texel is fetched for each
// of their pixels, which a software rasteriser pays for in full.
const char* kColourShader = R"(
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = v_colour;
}
)";

// Every program takes its attributes at the same places, so one vertex layout serves them.
constexpr GLuint kPositionAt = 0, kUvAt = 1, kColourAt = 2;

GLuint link(GLuint vs, GLuint fs) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, kPositionAt, "a_position");
    glBindAttribLocation(program, kUvAt, "a_uv");
    glBindAttribLocation(program, kColourAt, "a_colour");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log("GL ES: the drawing program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    const char* parts[] = {kFragmentPrecision, source};
    if (kind == GL_FRAGMENT_SHADER) glShaderSource(shader, 2, parts, nullptr);
    else glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("GL ES: shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The same blending as the other backends: colour over what is there, alpha accumulating
// (render textures keep it); additive light adds colour and leaves alpha alone.
void setBlend(Blend blend) {
    // The separate alpha factors matter for targets that are read back: in normal blending, alpha
    // 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The host's output need not be framebuffer 0, so the current binding is asked for instead of
// assumed.
GLint boundFramebuffer() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return bound;
}

} // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::forCurrentContext() {
    std::unique_ptr<GlesRenderer> r(new GlesRenderer());
    if (!r->makeObjects()) return nullptr;
    r->updateOutputSize();
    return r;
}

std::unique_ptr<GlesRenderer> GlesRenderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<GlesRenderer> r(new GlesRenderer());
    r->context_ = EglContext::create();
    if (!r->context_) return nullptr;
    r->offscreen_ = true;
    r->outW_ = width;
    r->outH_ = height;
    if (!r->makeObjects() || !r->makeTarget(r->frame_, width, height)) return nullptr;
    return r;
}

GlesRenderer::~GlesRenderer() {
    DriverLeakGuard guard;
    // If the owned context cannot be made current, the GL names cannot be deleted. They must be
    // forgotten here, since the destructor of textures_ would otherwise issue deletes with the
    // wrong context or none.
    if (context_ && !context_->makeCurrent()) {
        textures_.forget();
        return;
    }
    dropObjects(true);
}

bool GlesRenderer::makeObjects() {
    DriverLeakGuard guard;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kTintShader),
           ps = compile(GL_FRAGMENT_SHADER, kPlainShader), cs = compile(GL_FRAGMENT_SHADER, kColourShader);
    if (vs && fs && ps && cs) {
        program_ = link(vs, fs);
        plainProgram_ = link(vs, ps);
        colourProgram_ = link(vs, cs);
    }
    for (GLuint shader : {vs, fs, ps, cs})
        if (shader) glDeleteShader(shader);
    if (!program_ || !plainProgram_ || !colourProgram_) {
        for (GLuint* program : {&program_, &plainProgram_, &colourProgram_})
            if (*program) glDeleteProgram(std::exchange(*program, 0));
        return false;
    }
    positionAt_ = GLint(kPositionAt);
    uvAt_ = GLint(kUvAt);
    colourAt_ = GLint(kColourAt);
    // Both texture programs sample unit 0; a program keeps its uniforms, so this is set once.
    for (GLuint program : {program_, plainProgram_}) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    }
    glGenBuffers(1, &buffer_);
    // Untextured triangles are batched under this one white texel's name and drawn with the
    // colour program.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = newGlTexture(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return glGetError() == GL_NO_ERROR;
}

void GlesRenderer::dropObjects(bool deleteThem) {
    if (deleteThem) {
        textures_.clear();
        deleteTarget(frame_);
        if (white_) glDeleteTextures(1, &white_);
        if (buffer_) glDeleteBuffers(1, &buffer_);
        if (program_) glDeleteProgram(program_);
        if (colourProgram_) glDeleteProgram(colourProgram_);
        if (plainProgram_) glDeleteProgram(plainProgram_);
    } else {
        textures_.forget();
    }
    frame_ = {};
    program_ = plainProgram_ = colourProgram_ = buffer_ = white_ = 0;
    usedProgram_ = 0;
    batch_.clear();
    runs_.clear();
}

// Only forgets. The zeroed program_ is what tells ready() to build everything again before the
// next pass.
void GlesRenderer::reloadGraphics() { dropObjects(false); }

bool GlesRenderer::ready() {
    if (context_ && !context_->makeCurrent()) return false;
    if (program_) return true;
    // A new context: the program, the white texel and the output target are made again here; the
    // textures follow one by one as they are drawn.
    if (!makeObjects()) return false;
    return !offscreen_ || makeTarget(frame_, outW_, outH_);
}

// Keeps an existing target of the same size, otherwise replaces it. The earlier framebuffer
// binding is restored, but the new colour texture stays bound to GL_TEXTURE_2D; flush() binds its
// own texture, so it does not depend on that.
bool GlesRenderer::makeTarget(Target& target, int width, int height) {
    DriverLeakGuard guard;
    if (target.framebuffer && target.width == width && target.height == height) return true;
    deleteTarget(target);
    GLint previous = boundFramebuffer();
    target.colour = newGlTexture(GL_NEAREST);
    // A null pointer reserves storage with undefined contents; begin() clears them before drawing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    target.width = width;
    target.height = height;
    if (!complete) {
        log("GL ES: no drawing target of %d x %d", width, height);
        deleteTarget(target);
    }
    return complete;
}

void GlesRenderer::deleteTarget(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.colour) glDeleteTextures(1, &target.colour);
    target = {};
}

void GlesRenderer::updateOutputSize() {
    // An offscreen renderer keeps the size it was created with.
    if (offscreen_) return;
    Size frame = Director::get().frameSize();
    outW_ = int(frame.width);
    outH_ = int(frame.height);
}

// Binds the framebuffer and every piece of state this renderer relies on: the host may have
// changed any of it between frames.
void GlesRenderer::begin(GLuint framebuffer, int width, int height, Color4B clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    usedProgram_ = program_;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(GLuint(positionAt_));
    glEnableVertexAttribArray(GLuint(uvAt_));
    glEnableVertexAttribArray(GLuint(colourAt_));
    glVertexAttribPointer(GLuint(positionAt_), 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    glVertexAttribPointer(GLuint(uvAt_), 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    glVertexAttribPointer(GLuint(colourAt_), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, r)));
}

void GlesRenderer::drawTree(Node& root) {
    cameras_.clear();
    drawCalls_ = 0;
    collected_.resetCovered();
    root.visit(*this, Affine::identity());
    submitCollected();
    cameras_.clear();
    lastDrawCalls_ = drawCalls_;
    lastCovered_ = collected_.coveredPixels();
}

void GlesRenderer::submitCollected() {
    collected_.replay(float(view_.pixelsW), float(view_.pixelsH),
                      [this](Texture* texture, Blend blend, const Vertex* vertices, std::size_t count) {
                          return submit(texture, blend, vertices, count);
                      });
    flush();
}

void GlesRenderer::drawFrame(Node& root) {
    if (!ready()) return;
    updateOutputSize();
    GLuint target = offscreen_ ? frame_.framebuffer : GLuint(boundFramebuffer());
    Size canvas = Director::get().winSize();
    view_ = CanvasView::of(canvas.width, canvas.height, outW_, outH_);
    begin(target, outW_, outH_, {0, 0, 0, 255});
    textures_.setDeferring(true);
    drawTree(root);
    textures_.setDeferring(false);
    textures_.sweep();
}

// Draws the tree again into frame_ instead of reading the host's surface. In offscreen mode frame_
// is also the normal output, so a capture overwrites the last frame.
Image GlesRenderer::capture(Node& root) {
    if (!ready()) return {};
    updateOutputSize();
    if (!makeTarget(frame_, outW_, outH_)) return {};
    GLint previous = boundFramebuffer();
    Size canvas = Director::get().winSize();
    view_ = CanvasView::of(canvas.width, canvas.height, outW_, outH_);
    begin(frame_.framebuffer, outW_, outH_, {0, 0, 0, 255});
    drawTree(root);
    Image image = readBack(outW_, outH_);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    textures_.sweep();
    return image;
}

Image GlesRenderer::drawToImage(int width, int height, Color4B clear, const std::function<void(Renderer&)>& draw) {
    if (width <= 0 || height <= 0 || !ready()) return {};
    submitCollected();   // what is pending belongs to the target bound now
    Target target;
    if (!makeTarget(target, width, height)) return {};
    GLint previous = boundFramebuffer();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    auto savedCameras = std::move(cameras_);
    CanvasView savedView = view_;

    view_ = CanvasView::of(float(width), float(height), width, height);
    begin(target.framebuffer, width, height, clear);
    cameras_.clear();
    draw(*this);
    submitCollected();
    Image image = readBack(width, height);
    std::vector<std::uint8_t>().swap(readRows_);   // pictures are rare: no buffer is kept for them

    deleteTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    cameras_ = std::move(savedCameras);
    view_ = savedView;
    // A renderer kept for pictures alone draws no frames: let go here of the copies of textures
    // nobody holds any more.
    textures_.sweep();
    return image;
}

// GL reads rows from the bottom; pictures are kept top row first. The rows are read into a buffer
// kept from frame to frame and copied into the picture in the other order: no pass that zeroes
// the picture first, none that swaps its rows byte by byte.
Image GlesRenderer::readBack(int width, int height) {
    std::size_t row = std::size_t(width) * 4;
    readRows_.resize(row * std::size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readRows_.data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        log("Reading pixels back failed: GL error 0x%x", unsigned(error));
        return {};
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.reserve(readRows_.size());
    for (int y = height; y-- > 0;) {
        auto from = readRows_.begin() + std::ptrdiff_t(std::size_t(y) * row);
        image.rgba.insert(image.rgba.end(), from, from + std::ptrdiff_t(row));
    }
    return image;
}

void GlesRenderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, Blend blend) {
    count -= count % 3;
    if (count == 0 || !program_) return;
    corners_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        corners_[i] = {view_.toPixels(throughCameras(cameras_, vertices[i].position)), vertices[i].uv, vertices[i].color};
    // Through a camera a point may be projected from behind the eye: no skipping there.
    if (cameras_.empty() && beyondOneEdge(count, float(view_.pixelsW), float(view_.pixelsH),
                                          [this](std::size_t i) { return corners_[i].position; }))
        return;
    collected_.add(texture, blend, corners_.data(), count, !cameras_.empty());
}

bool GlesRenderer::submit(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count) {
    GLuint name = white_;
    GLint filter = GL_LINEAR;
    if (texture) {
        // A texture about to change under a pending run of it must draw the runs first.
        if (!runs_.empty() && textures_.needsUpload(texture)) flush();
        name = textures_.get(texture);
        if (!name) return false;
        if (texelForPixel(vertices, count, float(texture->width()), float(texture->height()))) filter = GL_NEAREST;
    }
    bool opaque = drawsOpaque(texture, blend, vertices, count);
    bool tinted = std::any_of(vertices, vertices + count, [](const Vertex& v) {
        return v.color.r != 255 || v.color.g != 255 || v.color.b != 255 || v.color.a != 255;
    });
    if (runs_.empty() || name != runs_.back().texture || blend != runs_.back().blend || filter != runs_.back().filter ||
        opaque != runs_.back().opaque)
        runs_.push_back({name, blend, filter, opaque, false, batch_.size(), 0});
    runs_.back().tinted = runs_.back().tinted || tinted;
    runs_.back().count += count;
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 p = vertices[i].position;
        const Color4B& c = vertices[i].color;
        batch_.push_back({p.x / view_.pixelsW * 2 - 1, 1 - p.y / view_.pixelsH * 2, vertices[i].uv.x, vertices[i].uv.y, c.r, c.g, c.b, c.a});
    }
    return true;
}

// Every pending run from one vertex buffer upload: a software GL pays for each new buffer.
void GlesRenderer::flush() {
    if (runs_.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(GlVertex)), batch_.data(), GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        GLuint program = run.texture == white_ ? colourProgram_ : run.tinted ? program_ : plainProgram_;
        if (program != usedProgram_) glUseProgram(usedProgram_ = program);
        if (program != colourProgram_) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, run.filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, run.filter);
        }
        if (run.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            setBlend(run.blend);
        }
        glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
        ++drawCalls_;
    }
    runs_.clear();
    batch_.clear();
}

void GlesRenderer::pushCamera(const Node& node, const Affine& parentWorld) {
    // The camera takes the view's centre and eye distance as they are now, so view_ must be set
    // before the visit.
    cameras_.emplace_back(node, parentWorld, view_.centre, view_.eyeDistance());
}

void GlesRenderer::popCamera() {
    if (!cameras_.empty()) cameras_.pop_back();
}

} // namespace engine
