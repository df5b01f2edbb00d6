#!/usr/bin/env python3
"""Generates a large, valid pcom program: raw p-code (NAME.p4) and its compiler listing
(NAME.lis), written in pcom's own layout.

    gen_pcode.py NAME LINES [SEED]

The p-code has labels, equates, stand-alone and redirected labels, jumps and calls forward
and backward, every operand-constant kind with repeats, strings, sets and counter markers
that agree with the instruction count, so that every stage of the chain accepts it. Jump and
call targets all lie in the first 64 KB of code (the bytecode's addresses are 16 bits): the
procedures and the start of the main block come first, and the bulk of the main block only
jumps back to them.
"""
import random
import sys


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.counter = 3          # the instruction counter of the next instruction
        self.next_label = 4

    def label_name(self, number):
        return "l%4d" % number

    def new_label(self):
        number = self.next_label
        self.next_label += 1
        return number

    def label(self, number):
        self.lines.append(self.label_name(number))

    def equate(self, number, value):
        self.lines.append("%s=%11d" % (self.label_name(number), value))

    def ins(self, text):
        if self.counter % 10 == 0:
            self.lines.append("i%5d" % self.counter)
        self.lines.append(" " + text)
        self.counter += 1

    # Instructions in pcom's column layout.
    def ldci(self, v): self.ins("ldci %11d" % v)
    def lodi(self, level, a): self.ins("lodi%3d%11d" % (level, a))
    def stri(self, level, a): self.ins("stri%3d%11d" % (level, a))
    def lda(self, level, a): self.ins("lda %3d%8d" % (level, a))
    def one(self, mnemonic, v): self.ins("%-4s %11d" % (mnemonic, v))
    def jump(self, mnemonic, target): self.ins("%s       %s" % (mnemonic, self.label_name(target)))
    def call(self, level, target): self.ins("cup %3d   %s" % (level, self.label_name(target)))
    def ent(self, which, target): self.ins("ent %3d   %s" % (which, self.label_name(target)))
    def csp(self, name): self.ins("csp %11s" % name)
    def lca(self, text): self.ins("lca'" + text.ljust(200) + "'")
    def ldc_set(self, elements): self.ins("ldc(" + "".join("%7d" % e for e in elements) + ")")
    def chki(self, low, high):
        self.ins(("chki%3d%11d" if -99 <= low <= 999 else "chki%8d%11d") % (low, high))


STRINGS = ["Hello from Pascal-P4!", "total =", "more than fifty", "half =", "x", "queens",
           "it's a string with 'quotes' inside", "  leading blanks", "trailing blanks   ",
           "0123456789" * 3, "the quick brown fox jumps over the lazy dog", "ab"]
SETS = [[1, 3, 5], [], [0, 100, 200, 255], [7], list(range(0, 64, 3)), [8, 9, 10, 11]]
BOUNDS = [(0, 9), (-9, 9), (1, 100000), (0, 65535), (-32768, 32767), (-200, -100), (1, 10)]
CHARS = ["'a'", "' '", "'''", "'z'", "'0'"]


def straight_code(p, rng, count):
    """A run of ordinary statements: loads, stores, arithmetic, constants and checks."""
    for _ in range(count):
        kind = rng.randrange(20)
        if kind < 6:
            p.ldci(rng.choice([0, 1, 2, 7, 21, 255, 256, 1000, 65536, -1, -100000]))
            p.stri(0, rng.randrange(5, 40))
        elif kind < 9:
            p.lodi(rng.randrange(0, 3), rng.randrange(5, 40))
            p.ins(rng.choice(["adi", "sbi", "mpi", "ngi", "equi", "leqi", "and", "not"]))
        elif kind < 11:
            mnemonic = rng.choice(["ldoi", "sroi", "lao", "inci", "ixa", "mov", "ldcb"])
            p.one(mnemonic, rng.randrange(0, 2 if mnemonic == "ldcb" else 300))
        elif kind < 12:
            text = rng.choice(STRINGS)
            p.lca(text)
            p.ldci(len(text))
            p.lda(0, 6)
            p.csp("wrs")
        elif kind < 13:
            p.ldc_set(rng.choice(SETS))
            p.lodi(0, rng.randrange(5, 40))
            p.ins("inn")
        elif kind < 15:
            low, high = rng.choice(BOUNDS)
            p.lodi(0, rng.randrange(5, 40))
            p.chki(low, high)
        elif kind < 16:
            p.ins("chka%3d%11d" % (rng.randrange(2), 2147483647))
        elif kind < 17:
            p.ins("ldcc " + rng.choice(CHARS))
            p.csp("wrc")
        elif kind < 18:
            p.lda(rng.randrange(0, 2), rng.randrange(5, 300))
            p.ins("indi %11d" % 0)
        else:
            p.ins(rng.choice(["ldcn", "retc", "ordc", "chr", "odd", "dvi", "mod", "sqi"]))


def procedure(p, rng, entry, callee_forward, callee_backward):
    """A procedure with its entry, local jumps forward and backward, calls and equates."""
    sizes = (p.new_label(), p.new_label())
    p.label(entry)
    p.ent(1, sizes[0])
    p.ent(2, sizes[1])
    top = p.new_label()
    p.label(top)
    straight_code(p, rng, rng.randrange(4, 12))
    end = p.new_label()
    p.lodi(0, 5)
    p.jump("fjp", end)                         # forward
    straight_code(p, rng, rng.randrange(2, 6))
    if callee_backward is not None:
        p.ins("mst %11d" % 1)
        p.call(1, callee_backward)             # backward call
    if callee_forward is not None:
        p.ins("mst %11d" % 1)
        p.call(1, callee_forward)              # forward call
    p.jump("ujp", top)                         # backward
    hop = p.new_label()
    p.label(hop)
    p.jump("ujp", end)                         # a labelled jump: redirected by the link stage
    p.label(end)
    p.label(p.new_label())                     # a second label at the same place
    p.ins("retp")
    p.equate(sizes[0], rng.randrange(5, 60))
    p.equate(sizes[1], rng.randrange(5, 60))


def generate(target_lines, seed):
    rng = random.Random(seed)
    p = Program(rng)
    # Procedures take about a tenth of a small program, but never beyond ~25 KB of code.
    procedures = max(2, min(600, target_lines // 400))
    entries = [p.new_label() for _ in range(procedures)]
    p.lines.append(p.label_name(3))            # pcom begins with the main block's label
    main_sizes = (p.new_label(), p.new_label())
    p.ent(1, main_sizes[0])
    p.ent(2, main_sizes[1])
    main_top = p.new_label()
    p.jump("ujp", main_top)                    # over the procedures: forward
    for i, entry in enumerate(entries):
        forward = entries[i + 1] if i + 1 < len(entries) else None
        backward = entries[i - 1] if i > 0 else None
        procedure(p, rng, entry, forward, backward)
    p.label(main_top)
    loop = p.new_label()
    p.label(loop)
    while len(p.lines) < target_lines - 12:
        straight_code(p, rng, rng.randrange(5, 30))
        choice = rng.randrange(4)
        if choice == 0:
            p.ins("mst %11d" % 0)
            p.call(0, rng.choice(entries))    # backward call into the first 64 KB
        elif choice == 1:
            p.lodi(0, 5)
            p.jump("fjp", loop)                # backward jump into the first 64 KB
        elif choice == 2:
            p.label(p.new_label())             # labels nobody jumps to
            p.label(p.new_label())
        else:
            p.label(p.new_label())
            p.jump("ujp", main_top)            # a labelled jump: a redirection
    p.ins("retp")
    p.equate(main_sizes[0], 9)
    p.equate(main_sizes[1], 40)
    p.lines += ["q", "i    0", " mst           0", " cup   0   " + p.label_name(3), " stp", "q"]
    return p.lines


def listing(target_lines, seed):
    """A pcom listing of the same length: line number, counter, source text."""
    rng = random.Random(seed + 1)
    words = ["begin", "end;", "x := x + 1;", "writeln('total =', total:5);",
             "if a[i] > b then", "for i := 1 to 10 do", "(* a comment with * stars *)",
             "repeat", "until done;", "procedure swap(var x, y: integer);", ""]
    out = [""]
    counter = 3
    for number in range(1, target_lines):
        if rng.randrange(50) == 0:
            counter = max(0, counter - rng.randrange(40))   # declarations: a data counter
        else:
            counter += rng.randrange(0, 4)
        counter = min(counter, 24000)
        out.append("%6d%9d %s " % (number, counter, rng.choice(words)))
    return out


def main():
    name, lines = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    with open(name + ".p4", "w", newline="\n") as f:
        f.write("\n".join(generate(lines, seed)) + "\n")
    with open(name + ".lis", "w", newline="\n") as f:
        f.write("\n".join(listing(lines, seed)) + "\n")


if __name__ == "__main__":
    main()
