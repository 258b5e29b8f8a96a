// The floors of the benchmarks: what SDL, GLES and SQLite take for the same work with none of the game's code.
// Each command prints its figures as lines of "name value", in milliseconds or megabytes.
#include "Measure.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both the window and the full-screen quad take this size, so it sets how many pixels a frame
// fills.
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
using measure::nowMs;
using measure::timeOf;

// The failure status is what makes the program that started this one count the run as failed.
// SDL_image reports through the same error string, so this also serves IMG_Load.
void fail(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// A window as the game asks for it: GLES 2.0, no alpha or depth, eight bits of stencil.
SDL_Window* openWindow()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("SDL_Init");
    // Attributes apply to windows and contexts made after them, so they all come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    // Creating the context also makes it current, so callers can use GL as soon as this function
    // returns. The handle is not kept, and the context lasts until the process ends.
    if (!window || !SDL_GL_CreateContext(window))
        fail("a GLES window");
    return window;
}

// Textured quads with premultiplied alpha, in pixels from the bottom left.
class Quads {
public:
    Quads()
    {
        // Pixels become clip coordinates: at a width of 1136 the scale is 2 / 1136, so x = 0 gives
        // -1, 568 gives 0 and 1136 gives 1.
        const char* vertexSource = "attribute vec2 a_position; attribute vec2 a_uv; varying vec2 v_uv;"
                                   "uniform vec2 u_scale;"
                                   "void main() { v_uv = a_uv; gl_Position = vec4(a_position * u_scale - 1.0, 0, 1); }";
        const char* fragmentSource = "precision mediump float; varying vec2 v_uv; uniform sampler2D u_texture;"
                                     "void main() { gl_FragColor = texture2D(u_texture, v_uv); }";
        m_Program = glCreateProgram();
        glAttachShader(m_Program, compile(GL_VERTEX_SHADER, vertexSource));
        glAttachShader(m_Program, compile(GL_FRAGMENT_SHADER, fragmentSource));
        // Locations must be bound before linking to take effect; draw() relies on 0 for positions
        // and 1 for texture coordinates.
        glBindAttribLocation(m_Program, 0, "a_position");
        glBindAttribLocation(m_Program, 1, "a_uv");
        glLinkProgram(m_Program);

        // Half transparent, so that every pixel blends.
        constexpr int kSide = 256;
        std::vector<unsigned char> pixels(kSide * kSide * 4);
        // Colour bytes stay below 128 and alpha is 128, so no colour exceeds its alpha, as
        // premultiplied pixels require. The first pixel is 0, 7, 14, 128.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>(i % 4 == 3 ? 128 : (i * 7) % 128);
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    void add(float x, float y, float width, float height)
    {
        // Two triangles of x, y, u, v corners, since GLES 2.0 has no quads; the two corners on the
        // shared diagonal appear twice.
        const float corners[6][4] = {{x, y, 0, 0},         {x + width, y, 1, 0},          {x, y + height, 0, 1},
                                     {x + width, y, 1, 0}, {x + width, y + height, 1, 1}, {x, y + height, 0, 1}};
        for (const auto& corner : corners)
            m_Vertices.insert(m_Vertices.end(), std::begin(corner), std::end(corner));
    }

    // The size is that of the target, in the same pixels as the quads given to add(); the caller
    // sets the viewport to match.
    void draw(int width, int height)
    {
        glUseProgram(m_Program);
        glUniform2f(glGetUniformLocation(m_Program, "u_scale"), 2.f / static_cast<float>(width),
                    2.f / static_cast<float>(height));
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glEnable(GL_BLEND);
        // The colour already contains its alpha, so it is added whole, over about half of what was
        // there: 1 - 128 / 255.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // With no buffer bound, these are addresses in m_Vertices, read when drawing. An add() may
        // move the vector, so the pointers are set anew on each draw.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), m_Vertices.data());
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), m_Vertices.data() + 2);
        // Four floats make a vertex, so the 43 quads of a FloorFrame give 1032 floats and 258
        // vertices.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size() / 4));
    }

private:
    static GLuint compile(GLenum type, const char* source)
    {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }

    GLuint m_Program = 0;
    GLuint m_Texture = 0;
    std::vector<float> m_Vertices;
};

// Clear, then one full-screen, two 500 x 500 and forty 48 x 48 blended quads, finished on the GPU.
class FloorFrame {
public:
    // The m_Quads member makes its GL objects first, so a context must be current before a
    // FloorFrame is built.
    FloorFrame()
    {
        m_Quads.add(0, 0, kWidth, kHeight);
        m_Quads.add(60, 70, 500, 500);
        m_Quads.add(576, 70, 500, 500);
        // Two rows of twenty: the last in a row starts at 20 + 19 * 55 = 1065 and ends at 1113,
        // inside the width; the upper row ends at 628, inside the height.
        for (int i = 0; i < 40; ++i)
            m_Quads.add(static_cast<float>(20 + (i % 20) * 55), static_cast<float>(i < 20 ? 10 : 580), 48, 48);
    }

    void draw()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        m_Quads.draw(kWidth, kHeight);
        // GL calls may return before the work is done; waiting here puts the GPU's time into the
        // measured figure.
        glFinish();
    }

private:
    Quads m_Quads;
};

void frame()
{
    openWindow();
    FloorFrame floor;
    std::printf("frame %.4f\n", timeOf(300, [&] { floor.draw(); }));
}

// Seven draws into a 1 x 1 target, each read back.
void tap()
{
    openWindow();
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    // No pixels are given, so this only reserves storage to draw into.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    Quads quad;
    // The quad spans -20 to 28 both ways, so it covers the target's one pixel and the rest is
    // clipped.
    quad.add(-20, -20, 48, 48);
    const double time = timeOf(300, [&] {
        for (int draw = 0; draw < 7; ++draw) {
            glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
            glViewport(0, 0, 1, 1);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            quad.draw(1, 1);
            unsigned char pixel[4];
            // The read has to wait for the draw before it, so all seven waits are part of the time
            // and no glFinish is needed.
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        }
    });
    std::printf("tap %.4f\n", time);
}

// A bare window's first frame, cleared, at the steady clock's time, and the process's size after it.
void window()
{
    SDL_Window* shown = openWindow();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(shown);
    glFinish();
    // This is a clock reading, not a duration: the starting program subtracts the time at which it
    // launched this process.
    std::printf("ready %.4f\npeak %.2f\n", nowMs(), measure::peakResidentMb());
}

// Decoding and uploading one picture, and one floor frame.
void picture(const char* path)
{
    openWindow();
    FloorFrame floor;
    const double load = timeOf(30, [&] {
        SDL_Surface* decoded = IMG_Load(path);
        if (!decoded)
            fail(path);
        // RGBA32 means the bytes R, G, B, A in memory on either byte order, which is what the
        // upload below expects.
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
        // Keeps the upload inside the timing, and finishes it before the texture is deleted.
        glFinish();
        glDeleteTextures(1, &texture);
        SDL_FreeSurface(pixels);
        SDL_FreeSurface(decoded);
    });
    const double frame = timeOf(100, [&] { floor.draw(); });
    std::printf("picture %.4f\nframe %.4f\n", load, frame);
}

// Open, one committed row, close.
void store(const char* folder)
{
    const std::string path = std::string(folder) + "/floor.sqlite";
    // Lives outside the timed work, so the value grows with each insert, warm-ups included.
    int row = 0;
    const double time = timeOf(100, [&] {
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::exit(EXIT_FAILURE);
        // The table is created at most once; later runs find it there, and the first run falls
        // among the untimed warm-ups.
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS floor (id INTEGER PRIMARY KEY, value INTEGER)", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, ("INSERT INTO floor (value) VALUES (" + std::to_string(++row) + ")").c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    // Each run has closed its connection by now, and the next store starts from an empty database.
    std::remove(path.c_str());
    std::printf("store %.4f\n", time);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "frame")
        frame();
    else if (command == "tap")
        tap();
    else if (command == "window")
        window();
    else if (command == "picture" && argc == 3)
        picture(argv[2]);
    else if (command == "store" && argc == 3)
        store(argv[2]);
    else {
        // Also reached when picture or store does not get exactly one argument, because argc is
        // then not 3.
        std::fprintf(stderr, "usage: %s frame | tap | window | picture FILE | store FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
