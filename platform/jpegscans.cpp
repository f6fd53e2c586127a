#include "platform/jpegscans.h"

#include "platform/pictures.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr int BlockSide = 8;
constexpr int Coefficients = 64;
// Leaving scans out leans on when the linked libjpeg (62, turbo) smooths a progressive picture:
// when any component's first ten coefficients are not all sent in full by the end of the file.
// The file without its left-out scans, read unsmoothed, matches the whole file only where the
// whole file is not smoothed either.
constexpr int SmoothedCoefficients = 10;
constexpr int HuffmanTables = 4, QuantTables = 4, MaxScanComponents = 4;

struct Component {
    int id = 0, h = 1, v = 1;
    qint64 widthInBlocks = 0, heightInBlocks = 0;
    // The low bit each coefficient has been sent down to so far, -1 before its first scan.
    std::array<int, Coefficients> sentTo;
    Component() { sentTo.fill(-1); }
};

qint64 roundUpDivide(qint64 a, qint64 b) { return (a + b - 1) / b; }

class Walker {
public:
    Walker(const unsigned char* data, size_t size) : d_(data), n_(qsizetype(size)) {}

    JpegScans walk()
    {
        if (n_ < 2 || d_[0] != 0xFF || d_[1] != 0xD8) return std::move(out_);
        qsizetype at = 2;
        bool whole = false;  // followed to the end of the picture
        for (;;) {
            qsizetype start = 0;
            const int marker = nextMarker(&at, &start);
            if (marker < 0) break;  // cut short
            if (marker == 0xD9) {
                whole = true;
                break;
            }
            if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // stand alone
            if (marker == 0xD8 || at + 2 > n_) break;                          // left to the decoder
            const qsizetype length = (qsizetype(d_[at]) << 8) | d_[at + 1];
            if (length < 2 || at + length > n_) break;
            const unsigned char* segment = d_ + at + 2;
            const qsizetype body = length - 2;
            at += length;
            if (isFrame(marker)) {
                if (out_.framed || !readFrame(marker, segment, body)) break;
            } else if (marker == 0xC4) {
                if (!readHuffmanTables(segment, body)) break;
            } else if (marker == 0xDB) {
                if (!quantTablesRead(segment, body)) break;
            } else if (marker == 0xDA) {
                if (!out_.framed || !readScan(segment, body, start, &at)) break;
                if (!out_.refusal.isEmpty() || lastScanRead_) break;
            }
        }
        // Leaving scans out is for a file read through whose progression holds no surprise.
        const bool refined = std::all_of(components_.cbegin(), components_.cend(), [](const Component& comp) {
            return std::all_of(comp.sentTo.cbegin(), comp.sentTo.cbegin() + SmoothedCoefficients,
                               [](int bit) { return bit == 0; });
        });
        if (!whole || !regular_ || !refined || !out_.refusal.isEmpty()) out_.unusedAtAnEighth.clear();
        return std::move(out_);
    }

private:
    static bool isFrame(int marker)
    {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    }

    // The next run of 0xFF bytes from i: where it starts, and where the byte after it stands
    // (n_ when the file ends first).
    struct FillRun {
        qsizetype first, code;
    };
    FillRun nextFillRun(qsizetype i) const
    {
        const void* ff = i < n_ ? std::memchr(d_ + i, 0xFF, size_t(n_ - i)) : nullptr;
        if (!ff) return {n_, n_};
        const qsizetype first = static_cast<const unsigned char*>(ff) - d_;
        qsizetype code = first;
        while (code < n_ && d_[code] == 0xFF) ++code;
        return {first, code};
    }

    // As the decoder looks for a marker between segments: any bytes up to an 0xFF are stray,
    // fill bytes 0xFF are skipped, and 0xFF 0x00 is stray too. -1 when the file ends first.
    int nextMarker(qsizetype* at, qsizetype* start) const
    {
        for (qsizetype i = *at;;) {
            const FillRun run = nextFillRun(i);
            if (run.code >= n_) return -1;
            const int marker = d_[run.code];
            i = run.code + 1;
            if (marker != 0) {
                *start = run.code - 1;
                *at = i;
                return marker;
            }
        }
    }

    bool readFrame(int marker, const unsigned char* s, qsizetype length)
    {
        if (length < 6) return false;
        const int count = s[5];
        if (count < 1 || length < 6 + 3 * count) return false;
        out_.height = (quint32(s[1]) << 8) | s[2];
        out_.width = (quint32(s[3]) << 8) | s[4];
        if (out_.width == 0 || out_.height == 0) return false;  // a height given later: not followed
        out_.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        // Frames the decoder reads; it has its own word for the others.
        decoded_ = marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
        huffman_ = marker < 0xC8;
        for (int c = 0; c < count; ++c) {
            Component comp;
            comp.id = s[6 + 3 * c];
            comp.h = s[7 + 3 * c] >> 4;
            comp.v = s[7 + 3 * c] & 15;
            if (comp.h < 1 || comp.h > 4 || comp.v < 1 || comp.v > 4) return false;
            maxH_ = std::max(maxH_, comp.h);
            maxV_ = std::max(maxV_, comp.v);
            components_.push_back(comp);
        }
        for (Component& comp : components_) {
            comp.widthInBlocks = roundUpDivide(qint64(out_.width) * comp.h, qint64(maxH_) * BlockSide);
            comp.heightInBlocks = roundUpDivide(qint64(out_.height) * comp.v, qint64(maxV_) * BlockSide);
            out_.pictureBlocks += comp.widthInBlocks * comp.heightInBlocks;
        }
        allowed_ = scanBlocksAllowed(out_.pictureBlocks);
        out_.framed = true;
        return true;
    }

    // A scan header and the coded data after it, which runs to the first marker that is not a
    // restart. The blocks it visits are those the decoder passes over for it. A header the
    // decoder refuses (a length not exactly its components', a component it does not know or
    // names twice) stops the walk.
    bool readScan(const unsigned char* s, qsizetype length, qsizetype start, qsizetype* at)
    {
        if (length < 1) return false;
        const int count = s[0];
        if (count < 1 || count > MaxScanComponents || length != 1 + 2 * count + 3) return false;
        qint64 blocks = 0;
        QList<Component*> inScan;
        for (int c = 0; c < count; ++c) {
            const auto it = std::find_if(components_.begin(), components_.end(),
                                         [id = s[1 + 2 * c]](const Component& comp) { return comp.id == id; });
            if (it == components_.end() || inScan.contains(&*it)) return false;
            inScan.push_back(&*it);
            blocks += qint64(it->h) * it->v;
        }
        const Component& only = *inScan.front();
        if (count == 1) {
            blocks = only.widthInBlocks * only.heightInBlocks;
        } else {
            blocks *= roundUpDivide(out_.width, qint64(maxH_) * BlockSide) *
                      roundUpDivide(out_.height, qint64(maxV_) * BlockSide);
        }
        const int first = s[1 + 2 * count], last = s[2 + 2 * count], high = s[3 + 2 * count] >> 4,
                  low = s[3 + 2 * count] & 15;
        ++out_.scans;
        out_.blocks += blocks;
        if (decoded_ && out_.scans > MaxJpegScans) out_.refusal = QString("more than %1 scans").arg(MaxJpegScans);
        else if (decoded_ && out_.blocks > allowed_) out_.refusal = "too many scans for a picture of its size";
        const qsizetype end = codedDataEnd(*at);
        if (out_.progressive) {
            if (!followProgression(inScan, first, last, high, low)) regular_ = false;
            // A scan of AC coefficients holds one component. Left out, it is still checked as the
            // decoder checks it before its data (header, progression, the table it builds), so
            // whatever it would refuse there is left to it; damage inside the coded data cannot
            // be seen without decoding it.
            if (first > 0 && count == 1 && onePixelABlockAtAnEighth(only)) {
                const int acTable = s[2] & 15;
                if (!huffman_ || acTable >= HuffmanTables || !acTableBuilds_[acTable]) regular_ = false;
                out_.unusedAtAnEighth.push_back({start, end});
            }
        } else if (count == int(components_.size())) {
            lastScanRead_ = true;  // one scan holds the whole picture: the decoder reads no other
        }
        *at = end;
        return true;
    }

    // Follows the coefficients a progressive scan sends, as the decoder checks them: false where
    // it would stop or warn (an odd band, a refinement out of turn, AC before DC).
    bool followProgression(const QList<Component*>& inScan, int first, int last, int high, int low)
    {
        bool fine = first == 0 ? last == 0 : (last >= first && last < Coefficients && inScan.size() == 1);
        if ((high != 0 && low != high - 1) || high > 13 || low > 13) fine = false;
        if (!fine) return false;
        for (Component* scanned : inScan) {
            Component& comp = *scanned;
            if (first > 0 && comp.sentTo[0] < 0) fine = false;
            for (int k = first; k <= last; ++k) {
                if (high != std::max(comp.sentTo[k], 0)) fine = false;
                comp.sentTo[k] = low;
            }
        }
        return fine;
    }

    // The Huffman tables of a segment, read as the decoder reads them; false where it would
    // refuse the segment (a count past the segment or over 256, a table class or number it does
    // not have, bytes left over). Of an AC table, whether the decoder could build its codes.
    bool readHuffmanTables(const unsigned char* s, qsizetype length)
    {
        qsizetype i = 0;
        while (length - i > 16) {
            const int index = s[i];
            qsizetype symbols = 0;
            for (int b = 1; b <= 16; ++b) symbols += s[i + b];
            if (symbols > 256 || symbols > length - i - 17) return false;
            const bool ac = index & 0x10;
            const int id = index & ~0x10;
            if (id >= HuffmanTables) return false;
            if (ac) acTableBuilds_[id] = codesFit(s + i + 1);
            i += 17 + symbols;
        }
        return i == length;
    }

    // As the decoder builds a table's codes: each length's codes must fit in that many bits
    // with the all-ones code left unused, else the table is over-full.
    static bool codesFit(const unsigned char* countOfLength)
    {
        qint64 code = 0;
        for (int bits = 1; bits <= 16; ++bits) {
            code += countOfLength[bits - 1];
            if (code >= qint64(1) << bits) return false;
            code <<= 1;
        }
        return true;
    }

    // A quantization table segment the decoder reads through: tables it has, of 64 one- or
    // two-byte values, filling the segment exactly.
    static bool quantTablesRead(const unsigned char* s, qsizetype length)
    {
        qsizetype i = 0;
        while (i < length) {
            if ((s[i] & 15) >= QuantTables) return false;
            i += 1 + Coefficients * ((s[i] >> 4) ? 2 : 1);
        }
        return i == length;
    }

    // Leaving scans out leans on how the linked libjpeg (62, turbo) picks each component's scale
    // at an eighth: a subsampled component is scaled up by a larger inverse transform where the
    // sampling allows; one that it leaves at one pixel a block needs its DC coefficients alone.
    bool onePixelABlockAtAnEighth(const Component& comp) const
    {
        return !(maxH_ % (2 * comp.h) == 0 && maxV_ % (2 * comp.v) == 0);
    }

    // Coded data runs to the first marker that is neither a stuffed 0xFF nor a restart.
    qsizetype codedDataEnd(qsizetype i) const
    {
        for (;;) {
            const FillRun run = nextFillRun(i);
            if (run.code >= n_) return n_;
            const int code = d_[run.code];
            if (code != 0x00 && !(code >= 0xD0 && code <= 0xD7)) return run.first;
            i = run.code + 1;
        }
    }

    const unsigned char* d_;
    qsizetype n_;
    JpegScans out_;
    QList<Component> components_;
    int maxH_ = 1, maxV_ = 1;
    qint64 allowed_ = 0;
    bool decoded_ = false, huffman_ = false;
    bool regular_ = true;        // no scan the decoder would stop or warn at
    bool lastScanRead_ = false;
    bool acTableBuilds_[HuffmanTables] = {};  // AC Huffman tables defined so far that the decoder can build
};
}  // namespace

qint64 scanBlocksAllowed(qint64 pictureBlocks) { return std::max(pictureBlocks * JpegScanPasses, JpegScanBlocksFloor); }

JpegScans walkJpegScans(const unsigned char* data, size_t size) { return Walker(data, size).walk(); }

QByteArray withoutScansUnusedAtAnEighth(const unsigned char* data, size_t size, const JpegScans& scans)
{
    QByteArray out;
    out.reserve(qsizetype(size));
    qsizetype from = 0;
    for (const auto& [first, second] : scans.unusedAtAnEighth) {
        out.append(reinterpret_cast<const char*>(data) + from, first - from);
        from = second;
    }
    out.append(reinterpret_cast<const char*>(data) + from, qsizetype(size) - from);
    return out;
}
