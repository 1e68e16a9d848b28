/*
 * Makes the starting inputs of the fuzz targets: serialised models, small pictures and SQL texts.
 * Model seeds come from building or drawing a model with the test support code, saving it into a
 * `GModel` and serialising that. PNG and JPEG seeds go through a temporary file and back, while
 * bitmaps are put together byte by byte. The SQL seeds are hand-written statements followed by the
 * exported script of the same design for each database. No state passes from one seed function to
 * another.
 */
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

#include "fuzz/Targets.h"
#include "plotweave/base/PWFile.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/PictureCodecs.h"
#include "plotweave/model/PWModel.h"
#include "support/Design.h"
#include "support/Export.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

using namespace plotweave::test;

namespace plotweave::fuzz {
namespace {

constexpr _PWSize kPictureSize = {8, 8};

constexpr DatabaseType kDatabases[] = {DatabaseTypeGeneric, DatabaseTypeMySQL,  DatabaseTypePostgreSQL,
                                       DatabaseTypeOracle,  DatabaseTypeSQLite, DatabaseTypeSQLServer,
                                       DatabaseTypeMariaDB};

// The returned string is read before `folder` is destroyed, so the file still exists at that
// point.
std::string png() {
    const TempFolder folder;
    Picture(kPictureSize).savePNG(folder.file("seed"));
    return readFile(folder.file("seed"));
}

std::string jpeg() {
    const TempFolder folder;
    const Picture picture(kPictureSize);
    // The `File` is a temporary that ends with this statement, before the file is read back. A
    // named one would still be alive during that read. `picture` has to outlive the call, as the
    // pixels belong to its surface.
    writeJPEG(File(openFile(folder.file("seed").c_str(), "wb")).get(), cairo_image_surface_get_data(picture.surface()),
              kPictureSize);
    return readFile(folder.file("seed"));
}

std::string bmp(std::uint32_t bitsPerPixel) {
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kInfoSize = 40;
    constexpr std::uint32_t kSide = 4;
    constexpr std::uint32_t kOnePlane = 1;
    // Depths up to 8 need a colour table with four bytes for each of the 2^n colours: 1 bit gives
    // 8 bytes, 4 bits 64 and 8 bits 1024. At 24 and 32 bits there is none, so the pixels start at
    // 14 + 40 = 54.
    const std::uint32_t paletteSize = bitsPerPixel <= 8 ? 4U << bitsPerPixel : 0;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoSize + paletteSize;

    std::string bytes = "BM";
    // These are the header fields from byte 2 on: file size and reserved as 0, pixel offset, info
    // size, width, height, then planes and depth as two 16-bit halves of one word. For 24 bits
    // that last word is 1 | 24 << 16.
    for (std::uint32_t word : {0U, 0U, pixelOffset, kInfoSize, kSide, kSide, kOnePlane | bitsPerPixel << 16U}) {
        // Writes the low byte first, as the format wants: 54 becomes 36 00 00 00 in hex, whatever
        // the byte order of the machine.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    // Fills up with zeros: the 24 header bytes not written above, the palette and the pixels. Four
    // bytes a pixel make 64, which is what 32 bits need and more than enough for the lower depths.
    bytes.resize(pixelOffset + kSide * kSide * 4);
    return bytes;
}

std::string saved(PWModel& model) {
    GModel record;
    model.save(record);
    return record.SerializeAsString();
}

// Leaves out `buildDesign`, so the seed stays close to what `draw` adds.
std::string drawing(const std::function<void(PWDiagram&)>& draw) {
    const auto model = makeModel(DatabaseTypeGeneric);
    draw(*drawAll(*model));
    return saved(*model);
}

}  // namespace

// Many small seeds run faster than one that holds everything, and the mutator combines them.
Inputs modelSeeds() {
    Inputs seeds;
    for (DatabaseType type : kDatabases) {
        const auto model = makeModel(type);
        buildDesign(*model);
        seeds.push_back(saved(*model));
        // Drawing changes the model, so the seed without boxes has to be saved before this.
        drawAll(*model);
        seeds.push_back(saved(*model));
    }
    for (std::uint32_t kind = PWDiagramShapeTypeRectangle; kind <= PWDiagramShapeTypeMobile; ++kind) {
        seeds.push_back(drawing([kind](PWDiagram& diagram) {
            std::vector<_PWPoint> points = {{20, 20}, {200, 40}, {220, 300}};
            // Lines and arrows have creators of their own that take points. The seeds for these
            // two kinds hold such a figure as well as the plain shape.
            if (kind == PWDiagramShapeTypeLine) diagram.createDiagramLine(nullptr, &points, "Line");
            if (kind == PWDiagramShapeTypeArrow) diagram.createDiagramArrow(nullptr, &points, "Arrow");
            diagram.createDiagramShape(nullptr, {50, 50}, "Figure", static_cast<PWDiagramShapeType>(kind));
        }));
    }
    seeds.push_back(drawing([](PWDiagram& diagram) {
        diagram.createDiagramLayer(nullptr, PWMakeRect(10, 10, 600, 400), "Layer");
        diagram.createDiagramNote(nullptr, {50, 50}, "Note");
        diagram.createDiagramLabel(nullptr, {300, 50}, "Label");
        diagram.createDiagramImageFromStream(nullptr, {300, 200}, "Picture", png());
    }));
    return seeds;
}

Inputs pictureSeeds() {
    return {png(), jpeg(), bmp(1), bmp(4), bmp(8), bmp(24), bmp(32)};
}

Inputs sqlSeeds() {
    Inputs seeds = {
        "SELECT DISTINCT c.name AS n, count(*), shop.customer.* FROM shop.customer c LEFT JOIN (orders o, t) ON "
        "o.id = c.id WHERE (name LIKE 'a%' OR id IN (1, 2)) AND id = [$id] GROUP BY name HAVING max(id) > 1 "
        "ORDER BY 1 DESC LIMIT 5 OFFSET 2",
        "WITH w (a) AS (SELECT 1) SELECT CASE a WHEN 1 THEN -2.5e3 ELSE CAST(a AS int) END FROM w UNION ALL "
        "SELECT (SELECT 1) FROM (SELECT * FROM customer) x WHERE NOT EXISTS (SELECT 1) /* end */ -- here",
        "SELECT TOP 3 [name], \"name\", N'x' INTO #t FROM a.b.shop.[customer] WITH (NOLOCK)",
        "SELECT `name`, @v, x'0F' FROM `customer` USE INDEX (i) FOR UPDATE",
        "SELECT name::text, $a$b$a$, E'\\n' FROM ONLY customer ORDER BY name NULLS LAST",
        "SELECT q'[a]', name FROM customer@link WHERE id = o.id(+) START WITH id = 1 CONNECT BY PRIOR id = 2",
        "CREATE TABLE t (a INTEGER PRIMARY KEY ON CONFLICT FAIL AUTOINCREMENT, b TEXT COLLATE nocase DEFAULT (1) "
        "REFERENCES u (c) ON DELETE CASCADE DEFERRABLE, CONSTRAINT k UNIQUE (a DESC), CHECK (a > 0))",
        "CREATE UNIQUE INDEX IF NOT EXISTS i ON t (a COLLATE nocase DESC) WHERE a > 0",
        "CREATE TRIGGER g AFTER UPDATE OF a ON t FOR EACH ROW WHEN new.a BEGIN DELETE FROM u; END",
        "CREATE VIEW v (a) AS SELECT name FROM customer",
    };
    // Adds a whole script for each database, next to the single statements above.
    for (DatabaseType type : kDatabases) {
        const auto model = makeModel(type);
        buildDesign(*model);
        seeds.push_back(Export{}.of(*model));
    }
    return seeds;
}

}  // namespace plotweave::fuzz
