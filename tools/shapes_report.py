#!/usr/bin/env python3
"""The shapes scripts draw, from result files of vorlisk_bench_win32 --shapes
(and vorlisk_bench_native --vk_shapes): tables and a chart of time against
sprite width. Python's standard library only.

    tools/shapes_report.py table FILE...
        per build: the width sweep (each width's time over its reference's,
        the same sprite padded to the width rounded up to 16;
        the most over the widths and at 24, 31, 47, 63 and 100, this build's
        time over the other's, A/A), the buffer shapes against their
        references, and the range lines
    tools/shapes_report.py chart [--svg=PATH] [--csv=PATH] [--md=PATH]
                                 [--this=NAME] [--that=NAME] FILE...
        ns per call against width, per build, command and mode: this build,
        the other build (--against) and this build on the sprite padded to
        the width rounded up to 16; a step at the 16-pixel boundaries shows
        as one. The same
        numbers as CSV and as a markdown table.

Result lines: build|command|mode|size|impl|metric<TAB>value. Each value is the
median over the files (processes). The DLL's impls are dll and dll_ref (this
build's shape and reference), against and against_ref (the other build's);
natively, each level and <level>_ref.
"""

import html
import re
import signal
import sys
from collections import defaultdict

SWEEP = re.compile(r"^(\d+)x48 sprite on 640x480$")
POINTS = (24, 31, 47, 63, 100)


def median(v):
    v = sorted(v)
    n = len(v)
    if n == 0:
        return None
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2


def reference_width(w):
    return (w + 15) // 16 * 16


class Data:
    def __init__(self, paths):
        self.values = defaultdict(list)  # (build, cmd, mode, size, impl, metric)
        self.info = defaultdict(list)
        self.rows = []  # (build, cmd, mode, size) in first-seen order
        seen = set()
        for path in paths:
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    line = line.rstrip("\r\n")
                    if "\t" not in line:
                        continue
                    key, value = line.split("\t", 1)
                    parts = key.split("|")
                    if len(parts) == 2 and parts[0] == "info":
                        if value not in self.info[parts[1]]:
                            self.info[parts[1]].append(value)
                        continue
                    if len(parts) != 6:
                        continue
                    try:
                        x = float(value)
                    except ValueError:
                        continue
                    row = tuple(parts[:4])
                    if row not in seen:
                        seen.add(row)
                        self.rows.append(row)
                    self.values[tuple(parts)].append(x)

    def get(self, row, impl, metric):
        return median(self.values.get(row + (impl, metric), []))

    def builds(self):
        out = []
        for r in self.rows:
            if r[0] not in out:
                out.append(r[0])
        return out

    # The impls of a build that have their time over their reference's.
    def series(self, build):
        out = []
        for key in self.values:
            if key[0] == build and key[5] == "x_ref" and key[4] not in out:
                out.append(key[4])
        order = {"dll": 0, "against": 1, "scalar": 2, "sse2": 3, "ssse3": 4, "avx2": 5}
        return sorted(out, key=lambda s: (order.get(s, 6), s))

    def has(self, build, metric):
        return any(k[0] == build and k[5] == metric for k in self.values)

    def sweep_rows(self, build):
        """{(cmd, mode): {width: row}} in first-seen order."""
        out = {}
        for r in self.rows:
            m = SWEEP.match(r[3])
            if r[0] == build and m:
                out.setdefault((r[1], r[2]), {})[int(m.group(1))] = r
        return out

    def buffer_rows(self, build):
        return [r for r in self.rows if r[0] == build and not SWEEP.match(r[3])]


def fmt(x, digits=3):
    return "–" if x is None else f"{x:.{digits}f}"


def at(pair):
    """A ratio and the width it was at."""
    return "–" if pair is None else f"{pair[0]:.3f} ({pair[1]})"


def spread(values):
    """median (min–max) of a list of values."""
    v = [x for x in values if x is not None]
    if not v:
        return "–"
    return f"{median(v):.3f} ({min(v):.3f}–{max(v):.3f})"


def name_of(impl):
    return {"dll": "this", "against": "that"}.get(impl, impl)


def range_line(build, what, name, per_cell, singles, aa):
    v = [x for x in per_cell if x is not None]
    if not v:
        return None
    lo, hi = min(v), max(v)
    line = (f"{build} {what} {name} over {len(v)} cells: median {median(v):.3f}, "
            f"min {lo:.3f}, max {hi:.3f}")
    if aa:
        far = max(1 - lo, hi - 1)
        near = sum(1 for x in v if 0.98 <= x <= 1.02)
        line += ("; every cell within 1.00 ± 0.02" if far <= 0.02 else
                 f"; spread ±{far:.3f}, {near} cells within 1.00 ± 0.02")
    if singles:
        line += f" (single processes: {min(singles):.3f} to {max(singles):.3f})"
    return line


def singles_of(d, rows, metric):
    out = []
    for r in rows:
        out += d.values.get(r + ("dll", metric), [])
    return out


def table(d):
    ranges = []
    for build in d.builds():
        sweep = d.sweep_rows(build)
        series = d.series(build)
        # Natively there is no other build and no copy.
        pairs = d.has(build, "x_against") or d.has(build, "x_aa")
        if sweep:
            print(f"### {build}: sprites W x 48 on 640x480, each W's time over "
                  "that of the same sprite padded to W rounded up to 16 (ref)")
            print()
            points = " | ".join(f"{w}/{reference_width(w)}" for w in POINTS)
            tail = " this/that over W | A/A over W |" if pairs else ""
            print(f"| command | mode | build | max W/ref (at W) | max for W > 16 | {points} |"
                  + tail)
            print("|---|---|---|---|---|" + "---|" * len(POINTS) + ("---|---|" if pairs else ""))
            all_rows = []
            for (cmd, mode), by_width in sweep.items():
                rows = list(by_width.values())
                all_rows += rows
                against = [d.get(r, "dll", "x_against") for r in rows]
                aa = [d.get(r, "dll", "x_aa") for r in rows]
                for i, impl in enumerate(series):
                    ratios = {w: d.get(r, impl, "x_ref") for w, r in by_width.items()}
                    known = [(x, w) for w, x in ratios.items() if x is not None]
                    top = max(known) if known else None
                    wide = [k for k in known if k[1] > 16]
                    top_wide = max(wide) if wide else None
                    cells = " | ".join(fmt(ratios.get(w)) for w in POINTS)
                    line = (f"| {cmd} | {mode} | {name_of(impl)} | {at(top)} | {at(top_wide)} | "
                            f"{cells} |")
                    if pairs:
                        line += f" {spread(against)} | {spread(aa)} |" if i == 0 else " | |"
                    print(line)
            print()
            ranges.append(range_line(build, "sweep", "this/that",
                                     [d.get(r, "dll", "x_against") for r in all_rows],
                                     singles_of(d, all_rows, "x_against"), False))
            ranges.append(range_line(build, "sweep", "A/A",
                                     [d.get(r, "dll", "x_aa") for r in all_rows],
                                     singles_of(d, all_rows, "x_aa"), True))
        rows = d.buffer_rows(build)
        if rows:
            print(f"### {build}: within one buffer, each against the same window copied "
                  "between two buffers holding the same picture")
            print()
            heads = " | ".join(f"{name_of(s)}/ref" for s in series)
            print(f"| shape | command | mode | {heads} |" + (" this/that | A/A |" if pairs else ""))
            print("|---|---|---|" + "---|" * len(series) + ("---|---|" if pairs else ""))
            for r in rows:
                cells = " | ".join(fmt(d.get(r, s, "x_ref")) for s in series)
                line = f"| {r[3]} | {r[1]} | {r[2]} | {cells} |"
                if pairs:
                    line += (f" {fmt(d.get(r, 'dll', 'x_against'))} |"
                             f" {fmt(d.get(r, 'dll', 'x_aa'))} |")
                print(line)
            print()
            ranges.append(range_line(build, "buffers", "this/that",
                                     [d.get(r, "dll", "x_against") for r in rows],
                                     singles_of(d, rows, "x_against"), False))
            ranges.append(range_line(build, "buffers", "A/A",
                                     [d.get(r, "dll", "x_aa") for r in rows],
                                     singles_of(d, rows, "x_aa"), True))
    for line in ranges:
        if line:
            print(line)


def sweep_records(d):
    """Each sweep cell of a DLL build: its numbers, for the chart and tables."""
    out = []
    for build in d.builds():
        for (cmd, mode), by_width in d.sweep_rows(build).items():
            for w in sorted(by_width):
                r = by_width[w]
                out.append({
                    "build": build, "command": cmd, "mode": mode, "width": w,
                    "ref_width": reference_width(w),
                    "this_ns": d.get(r, "dll", "ns_call"),
                    "this_ref_ns": d.get(r, "dll_ref", "ns_call"),
                    "this_x_ref": d.get(r, "dll", "x_ref"),
                    "that_ns": d.get(r, "against", "ns_call"),
                    "that_ref_ns": d.get(r, "against_ref", "ns_call"),
                    "that_x_ref": d.get(r, "against", "x_ref"),
                    "this_that": d.get(r, "dll", "x_against"),
                    "aa": d.get(r, "dll", "x_aa"),
                })
    return out


COLUMNS = ("build", "command", "mode", "width", "ref_width", "this_ns", "this_ref_ns",
           "this_x_ref", "that_ns", "that_ref_ns", "that_x_ref", "this_that", "aa")


def cell(v, digits):
    if v is None:
        return ""
    if isinstance(v, float):
        return f"{v:.{digits}f}"
    return str(v)


def write_csv(records, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(",".join(COLUMNS) + "\n")
        for rec in records:
            f.write(",".join(
                '"' + rec[c] + '"' if isinstance(rec[c], str) else
                cell(rec[c], 1 if c.endswith("_ns") else 4) for c in COLUMNS) + "\n")


def write_md(records, path, this, that):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"# ns per call against sprite width: {this} (this) and {that} (that)\n\n")
        f.write("Sprites W x 48 onto 640x480; ref: the same command on the same sprite padded "
                "to W rounded up to 16 (with black when transparent), timed in turn with it. "
                "Medians over the processes.\n\n")
        f.write("| build | command | mode | W | ref W | this ns | this ref ns | this W/ref | "
                "that ns | that ref ns | that W/ref | this/that | A/A |\n")
        f.write("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n")
        for rec in records:
            f.write("| " + " | ".join(
                cell(rec[c], 1 if c.endswith("_ns") else 3) or "–" for c in COLUMNS) + " |\n")


def nice_top(v):
    if v <= 0:
        return 1.0
    step = 10 ** len(str(int(v))) / 10 if v >= 1 else 0.1
    for m in (1, 2, 2.5, 5, 10):
        if v <= step * m:
            return step * m
    return step * 10


def write_svg(records, path, this, that):
    panels = {}
    for rec in records:
        panels.setdefault((rec["command"], rec["mode"]), {}).setdefault(rec["build"], []).append(rec)
    builds = []
    for rec in records:
        if rec["build"] not in builds:
            builds.append(rec["build"])
    pw, ph = 460, 210  # a panel
    left, top_pad, gap = 58, 34, 26
    width = 20 + len(builds) * (pw + gap)
    height = 70 + len(panels) * (ph + gap)
    series = (("this_ns", "#1f5fbf", "", this),
              ("that_ns", "#e07010", "", that),
              ("this_ref_ns", "#7a7a7a", "4 3", f"{this}, the sprite padded to W rounded up to 16"))
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           '<text x="20" y="22" font-size="14">ns per call against sprite width W '
           '(W x 48 onto 640x480), medians over the processes</text>']
    lx = 20
    for key, colour, dash, label in series:
        out.append(f'<line x1="{lx}" y1="42" x2="{lx + 24}" y2="42" stroke="{colour}" '
                   f'stroke-width="2" stroke-dasharray="{dash}"/>')
        out.append(f'<text x="{lx + 30}" y="46">{html.escape(label)}</text>')
        lx += 40 + 6 * len(label)
    for pi, ((cmd, mode), by_build) in enumerate(panels.items()):
        for bi, build in enumerate(builds):
            recs = sorted(by_build.get(build, []), key=lambda r: r["width"])
            x0 = 20 + bi * (pw + gap)
            y0 = 70 + pi * (ph + gap)
            ax, ay, aw, ah = x0 + left, y0 + top_pad, pw - left - 10, ph - top_pad - 26
            vals = [r[k] for r in recs for k, _, _, _ in series if r[k] is not None]
            ymax = nice_top(max(vals) if vals else 1)
            out.append(f'<text x="{x0}" y="{y0 + 14}" font-size="12">'
                       f'{html.escape(build)}: {html.escape(cmd)}, {html.escape(mode)}</text>')
            out.append(f'<rect x="{ax}" y="{ay}" width="{aw}" height="{ah}" fill="none" '
                       'stroke="#999"/>')

            def px(w):
                return ax + (w - 1) / 129 * aw

            def py(v):
                return ay + ah - v / ymax * ah

            for w in range(16, 131, 16):
                out.append(f'<line x1="{px(w):.1f}" y1="{ay}" x2="{px(w):.1f}" y2="{ay + ah}" '
                           'stroke="#ddd"/>')
                out.append(f'<text x="{px(w):.1f}" y="{ay + ah + 13}" '
                           f'text-anchor="middle">{w}</text>')
            for i in range(5):
                v = ymax * i / 4
                out.append(f'<line x1="{ax - 3}" y1="{py(v):.1f}" x2="{ax}" y2="{py(v):.1f}" '
                           'stroke="#999"/>')
                out.append(f'<text x="{ax - 5}" y="{py(v) + 4:.1f}" text-anchor="end">'
                           f'{v:g}</text>')
            out.append(f'<text x="{ax + aw / 2:.0f}" y="{ay + ah + 24}" '
                       'text-anchor="middle">W</text>')
            for key, colour, dash, _ in series:
                pts = " ".join(f"{px(r['width']):.1f},{py(r[key]):.1f}" for r in recs
                               if r[key] is not None)
                if pts:
                    out.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" '
                               f'stroke-width="1.5" stroke-dasharray="{dash}"/>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    if len(argv) < 2 or argv[1] not in ("table", "chart"):
        sys.stderr.write(__doc__)
        return 2
    opts, files = {}, []
    for a in argv[2:]:
        m = re.match(r"^--(svg|csv|md|this|that)=(.*)$", a)
        if m:
            opts[m.group(1)] = m.group(2)
        else:
            files.append(a)
    if not files:
        sys.stderr.write("no result files\n")
        return 2
    d = Data(files)
    if argv[1] == "table":
        table(d)
        return 0
    records = sweep_records(d)
    if not records:
        sys.stderr.write("no sweep in these files\n")
        return 1
    against = d.info.get("against", [])
    that = opts.get("that") or (re.sub(r"\.dll$", "", against[0].replace("\\", "/").split("/")[-1])
                                if against else "that")
    this = opts.get("this", "this build")
    if "svg" in opts:
        write_svg(records, opts["svg"], this, that)
    if "csv" in opts:
        write_csv(records, opts["csv"])
    if "md" in opts:
        write_md(records, opts["md"], this, that)
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quietly, into head or less
    sys.exit(main(sys.argv))
