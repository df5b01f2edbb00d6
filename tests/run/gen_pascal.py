#!/usr/bin/env python3
"""Random Pascal-P4 programs for the differential test of kelpmoor-run against pint.

    gen_pascal.py SEED            prints the program made from SEED
    gen_pascal.py SEED --input    prints the input that program reads

The same seed gives the same program and input. Every program compiles without errors under
pcom and ends normally under pint in a fraction of a second: every variable is set before it
is read, every index, subrange value and case selector is brought into range by construction
(`lo + (e) mod n`), divisors are positive or guarded, loops are bounded, recursion has a depth
parameter, the heap is used only at the main program's top level, and the reads follow the
shape of the input made beside the program. What pint does only by accident of its
implementation (see tests/programs/README.md) is avoided: set elements outside 0..255, `mod`
by a divisor below 1, packed arrays filled character by character and then compared, the
literal -2147483648, reading past the end of the input, `succ` of the largest character.
"""
import random
import sys

PRINTABLE = [chr(c) for c in range(32, 127)]
LETTERS = "abcdefghijklmnopqrstuvwxyz"
# the ends of the integers, pint's limit for constants kept in the instruction (26144), the
# ends of bytes and words, and the squares that wrap around
BIG_VALUES = [2147483647, -2147483647, -2147483648, 1073741824, 26143, 26144, 26145, -26144,
              65535, 65536, 16777215, 16777216, 255, 256, -255, -256, 1000000, 46340, 46341,
              99999]


class Ty:
    """A type: kind is int, sub, char, csub, bool, enum, arr, str, rec, set or ptr."""

    def __init__(self, kind, name, **attrs):
        self.kind = kind
        self.name = name
        self.__dict__.update(attrs)

    def ordinal(self):
        return self.kind in ("int", "sub", "char", "csub", "bool", "enum")

    def bounds(self):
        if self.kind in ("sub", "csub"):
            return self.lo, self.hi
        if self.kind == "char":
            return 0, 255
        if self.kind == "bool":
            return 0, 1
        if self.kind == "enum":
            return 0, len(self.consts) - 1
        return None

    def family(self):
        """Types of one family are compatible for comparisons and value assignments."""
        return {"int": "int", "sub": "int", "char": "char", "csub": "char",
                "bool": "bool"}.get(self.kind, self)


INT = Ty("int", "integer")
CHAR = Ty("char", "char")
BOOL = Ty("bool", "boolean")


class Var:
    def __init__(self, name, ty, assignable=True, readable=True, varpass=True, safe=False):
        self.name = name
        self.ty = ty
        self.assignable = assignable
        self.readable = readable
        self.varpass = varpass
        # a string variable that is compared: only whole strings are put into it, as pint
        # compares the cells of strings filled one character at a time wrongly
        self.safe = safe


class Proc:
    def __init__(self, name, params, ret):
        self.name = name
        self.params = params  # [(Var, is_var)]
        self.ret = ret  # the result type of a function
        self.cost = 1  # statements run by one call, at most
        self.depth_param = None  # index of the parameter that bounds the recursion
        self.depth_max = 0


class Frame:
    """One block: the main program or a procedure."""

    def __init__(self, parent, proc):
        self.parent = parent
        self.proc = proc
        self.level = 0 if parent is None else parent.level + 1
        self.vars = []
        self.procs = []
        self.reserved = []  # counters and control variables made while the body was written
        self.labels = []
        self.cost = 0
        self.spare = {}  # control variables not in use, by type name

    def chain(self):
        frame = self
        while frame is not None:
            yield frame
            frame = frame.parent


class Ctx:
    def __init__(self, frame, func=None):
        self.frame = frame
        self.mult = 1
        self.with_vars = []
        self.active = set()  # control variables readable here
        self.func = func
        self.depth = 0  # of the expression being written
        self.sdepth = 0  # of the statement being written
        self.pure = False  # no calls: the expression is evaluated more than once
        # pcom rejects a non-empty set constructor in a write argument between two others
        self.in_write = False


def quote_char(value):
    ch = chr(value)
    if ch == "'":
        return "''''"
    if 32 <= value < 127:
        return "'" + ch + "'"
    return "chr(%d)" % value


def quote_string(text):
    return "'" + text.replace("'", "''") + "'"


def int_literal(value):
    if value == -2147483648:
        return "(-2147483647 - 1)"
    return "(%d)" % value if value < 0 else str(value)


def block(lines):
    """A compound statement from statements given as lists of lines."""
    body = []
    for i, stmt in enumerate(lines):
        stmt = list(stmt)
        if i < len(lines) - 1:
            stmt[-1] += ";"
        body.extend("  " + line for line in stmt)
    return ["begin"] + body + ["end"]


def nest(head, stmt):
    """`head` followed by a statement, the statement indented under it."""
    if len(stmt) == 1:
        return [head + " " + stmt[0]]
    return [head] + ["  " + line for line in stmt]


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.seed = seed
        self.serial = 0
        self.type_lines = []
        self.consts = []  # (name, Ty, value text)
        self.strings = {}  # length -> [const names]
        self.input_lines = []
        self.final_newline = True
        self.budget = 40000
        self.labels_used = 0
        self.crlf = False

    # ----- names and small choices

    @staticmethod
    def literal(ty, value):
        if ty.kind in ("int", "sub"):
            return int_literal(value)
        if ty.kind in ("char", "csub"):
            return quote_char(value)
        if ty.kind == "bool":
            return "true" if value else "false"
        return ty.consts[value]

    def fresh(self, prefix):
        self.serial += 1
        return "%s%d" % (prefix, self.serial)

    def chance(self, p):
        return self.r.random() < p

    def pick(self, seq):
        return seq[self.r.randrange(len(seq))]

    def small_int(self):
        roll = self.r.random()
        if roll < 0.5:
            return self.r.randint(0, 20)
        if roll < 0.7:
            return self.r.randint(-20, -1)
        if roll < 0.85:
            return self.r.randint(-1000, 1000)
        if roll < 0.95:
            return self.pick(BIG_VALUES)
        return self.r.randint(-2147483647, 2147483647)

    def text(self, length):
        """The text of a string constant."""
        alphabet = LETTERS + LETTERS.upper() + "0123456789 .,;:!?-+*/=()[]<>#$%&'"
        roll = self.r.random()
        if roll < 0.05:
            return " " * length  # pcom writes it as the empty string
        text = "".join(self.pick(alphabet) for _ in range(length))
        if roll < 0.2:  # ends in blanks, which look like the padding of the constant
            cut = self.r.randint(0, length - 1)
            text = text[:cut] + " " * (length - cut)
        elif roll < 0.3:
            cut = self.r.randint(1, length)
            text = " " * cut + text[cut:]
        return text

    # ----- types

    def declare(self, ty, text):
        self.type_lines.append("  %s = %s;" % (ty.name, text))
        return ty

    def make_types(self):
        r = self.r
        self.enums = []
        for _ in range(r.randint(1, 3)):
            consts = [self.fresh("k") for _ in range(r.randint(2, 7))]
            ty = Ty("enum", self.fresh("t"), consts=consts)
            self.declare(ty, "(" + ", ".join(consts) + ")")
            self.enums.append(ty)
        self.subs = []
        ranges = [(0, 255), (0, 9), (1, 10), (-5, 5), (-20, -10), (100, 120), (0, 31),
                  (-99, -10), (-1000, 1000), (1, 100000), (-2000000, 2000000),
                  (10000000, 10000005)]
        for lo, hi in r.sample(ranges, r.randint(2, 5)):
            ty = Ty("sub", self.fresh("t"), lo=lo, hi=hi)
            self.declare(ty, "%s..%s" % (lo, hi))
            self.subs.append(ty)
        self.csubs = []
        for lo, hi in r.sample([("a", "z"), ("0", "9"), ("a", "e"), ("A", "Z"), (" ", "~")],
                               r.randint(1, 2)):
            ty = Ty("csub", self.fresh("t"), lo=ord(lo), hi=ord(hi))
            self.declare(ty, "%s..%s" % (quote_char(ord(lo)), quote_char(ord(hi))))
            self.csubs.append(ty)
        self.sets = []
        bases = [("0..255", Ty("sub", None, lo=0, hi=255)), ("char", CHAR)]
        bases += [("0..%d" % hi, Ty("sub", None, lo=0, hi=hi)) for hi in (7, 31, 100)]
        bases += [(e.name, e) for e in self.enums]
        bases += [(c.name, c) for c in self.csubs]
        for text, base in r.sample(bases, r.randint(2, min(5, len(bases)))):
            ty = Ty("set", self.fresh("t"), base=base)
            self.declare(ty, "set of " + text)
            self.sets.append(ty)
        self.strs = []
        for n in sorted(r.sample([2, 3, 5, 8, 10, 16, 20, 40], r.randint(1, 3))):
            ty = Ty("str", self.fresh("t"), n=n)
            self.declare(ty, "packed array [1..%d] of char" % n)
            self.strs.append(ty)
        self.arrs = []
        for _ in range(r.randint(1, 4)):
            self.make_array(self.scalar_types() + self.sets + self.strs)
        self.recs = []
        for _ in range(r.randint(1, 3)):
            self.make_record()
        for _ in range(r.randint(0, 2)):
            self.make_array(self.recs + self.arrs[:2])
        self.lists = []
        for _ in range(r.randint(1, 2)):
            self.make_list_type()
        self.trees = [self.make_tree_type()] if self.chance(0.6) else []
        self.mark_ty = self.declare(Ty("ptr", self.fresh("t"), target=INT), "^integer")

    def scalar_types(self):
        return [INT, INT, CHAR, BOOL] + self.enums + self.subs + self.csubs

    def index_types(self):
        # pint keeps the operand of deci (an index's offset) in a narrow field: small bounds
        small = [s for s in self.subs if s.hi - s.lo < 40 and abs(s.lo) <= 1000]
        small += [c for c in self.csubs if c.hi - c.lo < 40]
        return small + self.enums + [BOOL]

    def make_array(self, elements):
        indices = [self.pick(self.index_types()) for _ in range(1 if self.chance(0.7) else 2)]
        elem = self.pick(elements)
        size = 1
        for ix in indices:
            lo, hi = ix.bounds()
            size *= hi - lo + 1
        if size * self.size_of(elem) > 400:
            indices = indices[:1]
            if self.size_of(elem) * (indices[0].bounds()[1] - indices[0].bounds()[0] + 1) > 400:
                elem = INT
        packed = "packed " if elem.kind == "bool" and self.chance(0.3) else ""
        ty = Ty("arr", self.fresh("t"), idx=indices, elem=elem)
        self.declare(ty, "%sarray [%s] of %s" % (packed, ", ".join(i.name for i in indices),
                                                 elem.name))
        self.arrs.append(ty)
        return ty

    def size_of(self, ty):
        if ty.kind == "arr":
            size = self.size_of(ty.elem)
            for ix in ty.idx:
                lo, hi = ix.bounds()
                size *= hi - lo + 1
            return size
        if ty.kind == "str":
            return ty.n
        if ty.kind == "rec":
            return sum(self.size_of(t) for _, t in ty.fields)
        return 1

    def make_record(self):
        fields = []
        choices = self.scalar_types() + self.sets + self.strs + self.arrs[:2] + self.recs
        for _ in range(self.r.randint(1, 5)):
            ty = self.pick(choices)
            if self.size_of(ty) > 60:
                ty = INT
            fields.append((self.fresh("x"), ty))
        ty = Ty("rec", self.fresh("t"), fields=fields)
        lines = ["record"]
        for i, (name, ft) in enumerate(fields):
            lines.append("      %s: %s%s" % (name, ft.name, ";" if i < len(fields) - 1 else ""))
        lines.append("    end")
        self.declare(ty, "\n".join(lines))
        self.recs.append(ty)

    def make_list_type(self):
        ptr = Ty("ptr", self.fresh("t"), target=None)
        key = self.fresh("x")
        nxt = self.fresh("x")
        extra = [(self.fresh("x"), self.pick([INT, CHAR] + self.subs + self.enums + self.sets))
                 for _ in range(self.r.randint(0, 2))]
        node = Ty("rec", self.fresh("t"), fields=[(key, INT)] + extra + [(nxt, ptr)])
        ptr.target = node
        ptr.key = key
        ptr.next = nxt
        self.type_lines.append("  %s = ^%s;" % (ptr.name, node.name))
        fields = "; ".join("%s: %s" % (n, t.name) for n, t in node.fields)
        self.declare(node, "record %s end" % fields)
        self.lists.append(ptr)

    def make_tree_type(self):
        ptr = Ty("ptr", self.fresh("t"), target=None)
        node = Ty("rec", self.fresh("t"), fields=[])
        key, left, right, count = (self.fresh("x") for _ in range(4))
        node.fields = [(key, INT), (count, INT), (left, ptr), (right, ptr)]
        ptr.target = node
        ptr.key, ptr.left, ptr.right, ptr.count = key, left, right, count
        self.type_lines.append("  %s = ^%s;" % (ptr.name, node.name))
        fields = "; ".join("%s: %s" % (n, t.name) for n, t in node.fields)
        self.declare(node, "record %s end" % fields)
        return ptr

    def var_types(self):
        return (self.scalar_types() * 2 + self.sets + self.strs + self.arrs + self.recs)

    # ----- constants

    def make_consts(self):
        for _ in range(self.r.randint(0, 5)):
            name = self.fresh("c")
            roll = self.r.random()
            if roll < 0.5:
                value = max(self.small_int(), -2147483647)  # pint loads the smallest as 0
                self.consts.append((name, INT, "-%d" % -value if value < 0 else str(value)))
            elif roll < 0.7:
                self.consts.append((name, CHAR, quote_char(self.r.randint(32, 126))))
            elif roll < 0.8:
                self.consts.append((name, BOOL, self.pick(["true", "false"])))
            else:
                n = self.pick([s.n for s in self.strs])
                self.consts.append((name, Ty("strc", None, n=n), quote_string(self.text(n))))
                self.strings.setdefault(n, []).append(name)

    # ----- variables and their components

    def visible_vars(self, ctx):
        for frame in ctx.frame.chain():
            for var in frame.vars:
                yield var
        for var in ctx.with_vars:
            yield var

    def children(self, ty):
        if ty.kind == "arr":
            return [ty.elem]
        if ty.kind == "rec":
            return [t for _, t in ty.fields]
        if ty.kind == "str":
            return [CHAR]
        return []

    def reaches(self, ty, want, depth=0):
        if self.satisfies(ty, want):
            return True
        if depth > 4:
            return False
        return any(self.reaches(c, want, depth + 1) for c in self.children(ty))

    @staticmethod
    def satisfies(ty, want):
        mode, arg = want
        if mode == "exact":
            return ty is arg
        if mode == "family":
            return ty.family() is arg or ty.family() == arg
        if mode == "kind":
            return ty.kind == arg
        return False

    def access(self, ctx, want, for_assign=False, for_var=False, safe_only=False):
        """Text and type of a variable or component satisfying `want`, or None."""
        candidates = []
        for var in self.visible_vars(ctx):
            if for_assign and not var.assignable:
                continue
            if not var.readable and var.name not in ctx.active:
                continue
            if for_var and not var.varpass:
                continue
            if safe_only and not var.safe:
                continue
            if var.safe and (for_var or (for_assign and not self.satisfies(var.ty, want))):
                continue
            if self.reaches(var.ty, want):
                candidates.append(var)
        if not candidates:
            return None
        var = self.pick(candidates)
        text, ty = var.name, var.ty
        for _ in range(6):
            stop = self.satisfies(ty, want)
            if for_var and ty.kind == "str" and not stop:
                return None  # no component of a packed array is passed as a variable
            options = [c for c in self.children(ty) if self.reaches(c, want)]
            if stop and (not options or self.chance(0.6) or safe_only):
                return text, ty
            if not options:
                return None
            if ty.kind == "arr":
                ctx.depth += 1
                indices = [self.index_expr(ctx, ix) for ix in ty.idx]
                ctx.depth -= 1
                if len(indices) == 2 and self.chance(0.4):
                    text = "%s[%s][%s]" % (text, indices[0], indices[1])
                else:
                    text = "%s[%s]" % (text, ", ".join(indices))
                ty = ty.elem
            elif ty.kind == "str":
                ctx.depth += 1
                text = "%s[%s]" % (text, self.range_expr(ctx, 1, ty.n))
                ctx.depth -= 1
                ty = CHAR
            else:
                fields = [(n, t) for n, t in ty.fields if self.reaches(t, want)]
                name, ty = self.pick(fields)
                text = "%s.%s" % (text, name)
        return (text, ty) if self.satisfies(ty, want) else None

    # ----- expressions

    def deeper(self, ctx):
        return ctx.depth >= 3 or self.chance(0.25 * ctx.depth)

    def range_expr(self, ctx, lo, hi):
        """An integer expression whose value lies in lo..hi."""
        n = hi - lo + 1
        if self.chance(0.3) or ctx.depth >= 5:
            return int_literal(self.r.randint(lo, hi))
        ctx.depth += 1
        inner = self.int_expr(ctx)
        ctx.depth -= 1
        if lo == 0:
            return "((%s) mod %d)" % (inner, n)
        return "(%s + (%s) mod %d)" % (int_literal(lo), inner, n)

    def index_expr(self, ctx, ty):
        if ctx.depth >= 5:
            lo, hi = ty.bounds()
            return self.literal(ty, self.r.randint(lo, hi))
        if ty.kind == "sub":
            found = self.access(ctx, ("exact", ty)) if self.chance(0.4) else None
            return found[0] if found else self.range_expr(ctx, ty.lo, ty.hi)
        if ty.kind == "csub":
            return self.char_in(ctx, ty)
        if ty.kind == "bool":
            return self.bool_expr(ctx)
        return self.enum_expr(ctx, ty)

    def int_expr(self, ctx):
        r = self.r
        if self.deeper(ctx):
            roll = r.random()
            if roll < 0.45:
                found = self.access(ctx, ("family", "int"))
                if found:
                    return found[0]
            if roll < 0.55:
                consts = [c for c in self.consts if c[1] is INT]
                if consts:
                    return self.pick(consts)[0]
            return int_literal(self.small_int())
        ctx.depth += 1
        try:
            roll = r.random()
            if roll < 0.35:
                op = self.pick(["+", "-", "*", "+", "-"])
                return "(%s %s %s)" % (self.int_expr(ctx), op, self.int_expr(ctx))
            if roll < 0.45:
                return self.division(ctx)
            if roll < 0.55:
                fn = self.pick(["abs", "sqr", "succ", "pred"])
                return "%s(%s)" % (fn, self.int_expr(ctx))
            if roll < 0.7:
                return self.ord_expr(ctx)
            if roll < 0.75:
                return "(-%s)" % self.int_expr(ctx)
            if roll < 0.85:
                call = self.func_call(ctx, ("family", "int"))
                if call:
                    return call
            found = self.access(ctx, ("family", "int"))
            return found[0] if found else int_literal(self.small_int())
        finally:
            ctx.depth -= 1

    def division(self, ctx):
        left = self.int_expr(ctx)
        roll = self.r.random()
        if roll < 0.75:
            if roll < 0.4:
                divisor = str(self.pick([1, 2, 3, 5, 7, 10, 16, 100, 256, 1000, 65536]))
            else:
                divisor = "((%s) mod %d + 1)" % (self.int_expr(ctx), self.r.randint(1, 50))
            op = self.pick(["div", "mod"])
        else:
            divisor, op = "(-%d)" % self.r.randint(1, 30), "div"  # mod takes positive divisors only
        return "((%s) %s %s)" % (left, op, divisor)

    def ord_expr(self, ctx):
        roll = self.r.random()
        if roll < 0.35:
            return "ord(%s)" % self.char_expr(ctx)
        if roll < 0.55:
            return "ord(%s)" % self.bool_expr(ctx)
        if roll < 0.85:
            enum = self.pick(self.enums)
            inner = self.enum_expr(ctx, enum)
            if self.chance(0.3):
                return "ord(%s(%s))" % (self.pick(["succ", "pred"]), inner)
            return "ord(%s)" % inner
        found = self.access(ctx, ("kind", "sub"))
        return "ord(%s)" % found[0] if found else "ord(%s)" % self.char_expr(ctx)

    def char_expr(self, ctx):
        if self.deeper(ctx):
            if self.chance(0.5):
                found = self.access(ctx, ("family", "char"))
                if found:
                    return found[0]
            consts = [c for c in self.consts if c[1] is CHAR]
            if consts and self.chance(0.2):
                return self.pick(consts)[0]
            return quote_char(self.r.randint(32, 126))
        ctx.depth += 1
        try:
            roll = self.r.random()
            if roll < 0.3:
                return "chr(%s)" % self.range_expr(ctx, 32, 126)
            if roll < 0.38:
                return "chr(%s)" % self.range_expr(ctx, 0, 255)
            if roll < 0.43:  # a shift within the letters, as a Caesar cipher does
                return "chr(ord('a') + (ord(%s) - ord('a') + %s) mod 26)" % (
                    self.char_expr(ctx), self.int_expr(ctx))
            if roll < 0.5:
                call = self.func_call(ctx, ("family", "char"))
                if call:
                    return call
            if roll < 0.6:
                return self.char_in(ctx, self.pick(self.csubs))
            found = self.access(ctx, ("family", "char"))
            return found[0] if found else quote_char(self.r.randint(32, 126))
        finally:
            ctx.depth -= 1

    def char_in(self, ctx, ty):
        """A char expression within the char subrange ty."""
        if self.chance(0.3):
            found = self.access(ctx, ("exact", ty))
            if found:
                return found[0]
        if self.chance(0.3):
            return quote_char(self.r.randint(ty.lo, ty.hi))
        return "chr(%s)" % self.range_expr(ctx, ty.lo, ty.hi)

    def enum_expr(self, ctx, ty):
        if not self.deeper(ctx) and self.chance(0.3):
            ctx.depth += 1
            call = self.func_call(ctx, ("exact", ty))
            ctx.depth -= 1
            if call:
                return call
        if self.chance(0.5) and ctx.depth < 5:
            found = self.access(ctx, ("exact", ty))
            if found:
                return found[0]
        return self.pick(ty.consts)

    def bool_expr(self, ctx):
        r = self.r
        if self.deeper(ctx):
            if self.chance(0.4):
                found = self.access(ctx, ("family", "bool"))
                if found:
                    return found[0]
            if self.chance(0.5):
                return "(%s %s %s)" % (self.int_expr(ctx), self.pick(["<", "<=", "=", "<>", ">", ">="]),
                                       self.int_expr(ctx))
            return self.pick(["true", "false"])
        ctx.depth += 1
        try:
            roll = r.random()
            if roll < 0.25:
                return "(%s %s %s)" % (self.int_expr(ctx), self.pick(["<", "<=", "=", "<>", ">", ">="]),
                                       self.int_expr(ctx))
            if roll < 0.35:
                return "(%s %s %s)" % (self.char_expr(ctx), self.pick(["<", "<=", "=", "<>", ">", ">="]),
                                       self.char_expr(ctx))
            if roll < 0.42:
                enum = self.pick(self.enums)
                return "(%s %s %s)" % (self.enum_expr(ctx, enum), self.pick(["<", "<=", "=", "<>", ">", ">="]),
                                       self.enum_expr(ctx, enum))
            if roll < 0.55:
                op = self.pick(["and", "or"])
                return "(%s %s %s)" % (self.bool_expr(ctx), op, self.bool_expr(ctx))
            if roll < 0.6:
                return "(not %s)" % self.bool_expr(ctx)
            if roll < 0.65:
                return "odd(%s)" % self.int_expr(ctx)
            if roll < 0.75:
                return self.membership(ctx)
            if roll < 0.8:
                return self.set_compare(ctx)
            if roll < 0.84:
                text = self.string_compare(ctx)
                if text:
                    return text
            if roll < 0.88:
                left, right = self.bool_expr(ctx), self.bool_expr(ctx)
                return "(%s %s %s)" % (left, self.pick(["<", "<=", "=", "<>", ">", ">="]), right)
            if roll < 0.92:
                text = self.pointer_compare(ctx)
                if text:
                    return text
            call = self.func_call(ctx, ("family", "bool"))
            if call:
                return call
            found = self.access(ctx, ("family", "bool"))
            return found[0] if found else self.pick(["true", "false"])
        finally:
            ctx.depth -= 1

    def element_expr(self, ctx, base):
        if base.kind == "sub":
            return self.range_expr(ctx, base.lo, base.hi)
        if base.kind == "char":
            return self.char_expr(ctx)
        if base.kind == "csub":
            return self.char_in(ctx, base)
        return self.enum_expr(ctx, base)

    def element_const(self, base):
        if base.kind == "sub":
            return str(self.r.randint(base.lo, base.hi))
        if base.kind == "char":
            return quote_char(self.r.randint(32, 126))
        if base.kind == "csub":
            return quote_char(self.r.randint(base.lo, base.hi))
        return self.pick(base.consts)

    def membership(self, ctx):
        sty = self.pick(self.sets)
        base = sty.base
        if base.kind == "sub" and self.chance(0.3):
            element = self.int_expr(ctx)  # any integer: outside 0..255 it is in no set
        else:
            element = self.element_expr(ctx, base)
        return "(%s in %s)" % (element, self.set_expr(ctx, sty))

    def set_compare(self, ctx):
        sty = self.pick(self.sets)
        op = self.pick(["=", "<>", "<=", ">="])
        return "(%s %s %s)" % (self.set_expr(ctx, sty), op, self.set_expr(ctx, sty))

    def string_compare(self, ctx):
        found = self.access(ctx, ("kind", "str"), safe_only=True)
        if not found:
            return None
        text, ty = found
        op = self.pick(["<", "<=", "=", "<>", ">", ">="])
        other = self.access(ctx, ("exact", ty), safe_only=True) if self.chance(0.5) else None
        right = other[0] if other else self.string_const(ty.n)
        if self.chance(0.5):
            text, right = right, text
        if text[0] == "'" and right[0] == "'":
            right = found[0]
        return "(%s %s %s)" % (text, op, right)

    def string_const(self, n):
        names = self.strings.get(n, [])
        if names and self.chance(0.3):
            return self.pick(names)
        return quote_string(self.text(n))

    def pointer_compare(self, ctx):
        found = self.access(ctx, ("kind", "ptr"))
        if not found:
            return None
        text, ty = found
        other = self.access(ctx, ("exact", ty))
        right = other[0] if other and self.chance(0.6) else "nil"
        return "(%s %s %s)" % (text, self.pick(["=", "<>"]), right)

    def set_expr(self, ctx, sty):
        if self.deeper(ctx) or self.chance(0.3):
            found = self.access(ctx, ("exact", sty)) if self.chance(0.6) else None
            if found:
                return found[0]
            return self.set_constructor(ctx, sty)
        ctx.depth += 1
        try:
            op = self.pick(["+", "-", "*"])
            return "(%s %s %s)" % (self.set_expr(ctx, sty), op, self.set_expr(ctx, sty))
        finally:
            ctx.depth -= 1

    def set_constructor(self, ctx, sty):
        if ctx.in_write:
            return "[]"
        elements = []
        for _ in range(self.r.randint(0, 4)):
            if self.chance(0.6):
                elements.append(self.element_const(sty.base))
            else:
                ctx.depth += 1
                elements.append(self.element_expr(ctx, sty.base))
                ctx.depth -= 1
        return "[%s]" % ", ".join(elements)

    def value_expr(self, ctx, ty):
        """An expression that may be assigned to a variable of type ty."""
        kind = ty.kind
        if kind == "int":
            return self.int_expr(ctx)
        if kind == "sub":
            if self.chance(0.3):
                found = self.access(ctx, ("exact", ty))
                if found:
                    return found[0]
            if self.chance(0.2):
                call = self.func_call(ctx, ("exact", ty))
                if call:
                    return call
            return self.range_expr(ctx, ty.lo, ty.hi)
        if kind == "char":
            return self.char_expr(ctx)
        if kind == "csub":
            return self.char_in(ctx, ty)
        if kind == "bool":
            return self.bool_expr(ctx)
        if kind == "enum":
            return self.enum_expr(ctx, ty)
        if kind == "set":
            return self.set_expr(ctx, ty)
        if kind == "str":
            found = self.access(ctx, ("exact", ty), safe_only=True) if self.chance(0.4) else None
            return found[0] if found else self.string_const(ty.n)
        if kind == "ptr":
            found = self.access(ctx, ("exact", ty)) if self.chance(0.7) else None
            return found[0] if found else "nil"
        found = self.access(ctx, ("exact", ty))
        return found[0] if found else None

    # ----- calls

    def callables(self, ctx):
        for frame in ctx.frame.chain():
            for proc in frame.procs:
                yield proc

    def affordable(self, ctx, proc):
        return ctx.mult * proc.cost + ctx.frame.cost <= self.frame_budget(ctx.frame)

    def frame_budget(self, frame):
        return self.budget if frame.parent is None else 2500

    def func_call(self, ctx, want):
        procs = [p for p in self.callables(ctx)
                 if p.ret is not None and self.satisfies(p.ret, want) and self.affordable(ctx, p)]
        if not procs or ctx.depth > 3 or ctx.pure:
            return None
        proc = self.pick(procs)
        args = self.arguments(ctx, proc)
        if args is None:
            return None
        ctx.frame.cost += ctx.mult * proc.cost
        return proc.name + args

    def arguments(self, ctx, proc):
        if not proc.params:
            return ""
        texts = []
        for i, (param, is_var) in enumerate(proc.params):
            if i == proc.depth_param:
                texts.append(self.range_expr(ctx, 0, proc.depth_max))
            elif is_var:
                found = self.access(ctx, ("exact", param.ty), for_assign=True, for_var=True)
                if not found:
                    return None
                texts.append(found[0])
            else:
                text = self.value_expr(ctx, param.ty)
                if text is None:
                    return None
                texts.append(text)
        return "(" + ", ".join(texts) + ")"

    # ----- statements

    def spend(self, ctx, units=1):
        ctx.frame.cost += ctx.mult * units

    def counter(self, ctx, ty=INT):
        """A control variable of the block that is not in use."""
        frame = ctx.frame
        spare = frame.spare.setdefault(ty.name, [])
        if spare:
            return spare.pop()
        var = Var(self.fresh("i"), ty, assignable=False, readable=ty.kind in ("int", "char"),
                  varpass=False)
        frame.reserved.append(var)
        frame.vars.append(var)
        return var

    @staticmethod
    def control_type(index):
        """The type of a control variable that runs over an index type."""
        return {"sub": INT, "csub": CHAR, "bool": BOOL}.get(index.kind, index)

    def index_loops(self, ctx, ty):
        """A counter for each index of the array type ty and the for-loop head over its range."""
        counters = []
        loops = []
        for ix in ty.idx:
            var = self.counter(ctx, self.control_type(ix))
            if ix.kind == "sub":
                loops.append("for %s := %d to %d do" % (var.name, ix.lo, ix.hi))
            elif ix.kind == "csub":
                loops.append("for %s := %s to %s do" % (var.name, quote_char(ix.lo),
                                                        quote_char(ix.hi)))
            elif ix.kind == "bool":
                loops.append("for %s := false to true do" % var.name)
            else:
                loops.append("for %s := %s to %s do" % (var.name, ix.consts[0], ix.consts[-1]))
            counters.append(var)
        return counters, loops

    def nest_loops(self, ctx, loops, counters, inner):
        """The statements inner inside the loops of index_loops, whose counters are then free."""
        body = block(inner) if len(inner) > 1 else inner[0]
        for head in reversed(loops):
            body = nest(head, body)
        for var in counters:
            self.release_counter(ctx, var)
        return body

    def release_counter(self, ctx, var):
        ctx.frame.spare.setdefault(var.ty.name, []).append(var)

    def loop_count(self, ctx, most):
        room = self.frame_budget(ctx.frame) - ctx.frame.cost
        most = min(most, max(0, room // (ctx.mult * 20)))
        return self.r.randint(0, most) if most > 0 else 0

    def stmt(self, ctx):
        if ctx.sdepth > 3 or ctx.frame.cost > self.frame_budget(ctx.frame):
            return self.simple_stmt(ctx)
        r = self.r.random()
        ctx.sdepth += 1
        try:
            if r < 0.3:
                return self.simple_stmt(ctx)
            if r < 0.42:
                return self.if_stmt(ctx)
            if r < 0.52:
                return self.for_stmt(ctx)
            if r < 0.57:
                return self.while_stmt(ctx)
            if r < 0.62:
                return self.repeat_stmt(ctx)
            if r < 0.7:
                return self.case_stmt(ctx)
            if r < 0.75:
                return self.with_stmt(ctx)
            if r < 0.87:
                return self.call_stmt(ctx) or self.simple_stmt(ctx)
            if r < 0.95:
                return self.write_stmt(ctx)
            return self.compound(ctx, self.r.randint(1, 3))
        finally:
            ctx.sdepth -= 1

    def compound(self, ctx, count):
        return block([self.stmt(ctx) for _ in range(count)])

    def simple_stmt(self, ctx):
        self.spend(ctx)
        roll = self.r.random()
        if roll < 0.08:
            stmt = self.pure_expr(ctx, self.guarded_division)
            if stmt:
                return stmt
        if roll < 0.14:
            stmt = self.pure_expr(ctx, self.enum_step)
            if stmt:
                return stmt
        if roll < 0.2:
            stmt = self.pure_expr(ctx, self.char_step)
            if stmt:
                return stmt
        if roll < 0.3:
            stmt = self.set_update(ctx)
            if stmt:
                return stmt
        if roll < 0.36:
            stmt = self.whole_assign(ctx)
            if stmt:
                return stmt
        if roll < 0.42 and ctx.func is not None:
            return ["%s := %s" % (ctx.func.name, self.value_expr(ctx, ctx.func.ret))]
        return self.scalar_assign(ctx)

    def scalar_assign(self, ctx):
        ty = self.pick(self.scalar_types())
        found = self.access(ctx, ("exact", ty), for_assign=True)
        if not found:
            found = self.access(ctx, ("family", "int"), for_assign=True)
        if not found:
            return self.write_stmt(ctx)
        text, ty = found
        return ["%s := %s" % (text, self.value_expr(ctx, ty))]

    def guarded_division(self, ctx):
        found = self.access(ctx, ("exact", INT), for_assign=True)
        if not found:
            return None
        target = found[0]
        divisor = self.access(ctx, ("family", "int"))
        if not divisor:
            return None
        d = divisor[0]
        left = self.int_expr(ctx)
        if self.chance(0.5):
            return ["if %s > 0 then %s := (%s) mod %s" % (d, target, left, d)]
        return ["if %s <> 0 then %s := (%s) div %s" % (d, target, left, d)]

    def enum_step(self, ctx):
        enum = self.pick(self.enums)
        found = self.access(ctx, ("exact", enum), for_assign=True)
        if not found:
            return None
        text = found[0]
        if self.chance(0.5):
            return ["if %s < %s then %s := succ(%s)" % (text, enum.consts[-1], text, text)]
        return ["if %s > %s then %s := pred(%s)" % (text, enum.consts[0], text, text)]

    def char_step(self, ctx):
        found = self.access(ctx, ("family", "char"), for_assign=True)
        if not found:
            return None
        text, ty = found
        lo, hi = ty.bounds()
        hi = min(hi, 254)
        return ["if %s < %s then %s := succ(%s)" % (text, quote_char(hi), text, text)]

    def set_update(self, ctx):
        found = self.access(ctx, ("kind", "set"), for_assign=True)
        if not found:
            return None
        text, ty = found
        roll = self.r.random()
        if roll < 0.3:
            return ["%s := %s + [%s]" % (text, text, self.element_expr(ctx, ty.base))]
        if roll < 0.5:
            return ["%s := %s - [%s]" % (text, text, self.element_expr(ctx, ty.base))]
        return ["%s := %s" % (text, self.set_expr(ctx, ty))]

    def whole_assign(self, ctx):
        ty = self.pick(self.strs + self.arrs + self.recs)
        found = self.access(ctx, ("exact", ty), for_assign=True)
        if not found:
            return None
        text = found[0]
        if ty.kind == "str":
            return ["%s := %s" % (text, self.value_expr(ctx, ty))]
        source = self.access(ctx, ("exact", ty))
        return ["%s := %s" % (text, source[0])] if source else None

    def if_stmt(self, ctx):
        cond = self.bool_expr(ctx)
        then = self.stmt(ctx)
        if self.chance(0.5):
            # bracketed, so that an if without else at the end of it cannot take the else
            return nest("if %s then" % cond, block([then])) + nest("else", self.stmt(ctx))
        if self.chance(0.2):
            then = block([then])
        return nest("if %s then" % cond, then)

    def loop_body(self, ctx, count, control=None):
        saved = ctx.mult
        ctx.mult *= max(1, count)
        if control is not None:
            ctx.active.add(control.name)
        body = [self.stmt(ctx) for _ in range(self.r.randint(1, 3))]
        if control is not None:
            ctx.active.discard(control.name)
        ctx.mult = saved
        return block(body) if len(body) > 1 else body[0]

    def for_stmt(self, ctx):
        roll = self.r.random()
        if roll < 0.6:
            var = self.counter(ctx)
            count = self.loop_count(ctx, 12)
            low = self.r.randint(-5, 5)
            spread = self.r.randint(0, 3)
            start = self.range_expr(ctx, low, low + spread)
            stop = self.range_expr(ctx, low + count - 1, low + count - 1 + spread)
            if self.chance(0.6):
                head = "for %s := %s to %s do" % (var.name, start, stop)
            else:
                head = "for %s := %s downto %s do" % (var.name, stop, start)
            count += 2 * spread
        elif roll < 0.7:
            ty = self.pick([t for t in self.index_types() if t.kind in ("sub", "csub")] or
                           [BOOL])
            var = self.counter(ctx, ty)
            lo, hi = ty.bounds()
            a, b = sorted(self.r.randint(lo, hi) for _ in range(2))
            b = min(b, a + 12)
            if self.chance(0.5) and ty.kind == "sub":  # downto over a char needs decc
                head = "for %s := %s downto %s do" % (var.name, self.literal(ty, b),
                                                      self.literal(ty, a))
            else:
                head = "for %s := %s to %s do" % (var.name, self.literal(ty, a), self.literal(ty, b))
            count = b - a + 1
        elif roll < 0.8:
            enum = self.pick(self.enums)
            var = self.counter(ctx, enum)
            a, b = sorted(self.r.randint(0, len(enum.consts) - 1) for _ in range(2))
            if self.chance(0.5):
                head = "for %s := %s to %s do" % (var.name, enum.consts[a], enum.consts[b])
            else:
                head = "for %s := %s downto %s do" % (var.name, enum.consts[b], enum.consts[a])
            count = b - a + 1
        elif roll < 0.9:
            var = self.counter(ctx, CHAR)
            lo = self.r.randint(32, 120)
            hi = lo + self.r.randint(-1, 8)
            head = "for %s := %s to %s do" % (var.name, quote_char(lo), quote_char(hi))
            count = max(0, hi - lo + 1)
        else:
            var = self.counter(ctx, BOOL)
            head = "for %s := %s to true do" % (var.name, self.pick(["false", "true"]))
            count = 2
        body = self.loop_body(ctx, count, var)
        self.release_counter(ctx, var)
        return nest(head, body)

    def while_stmt(self, ctx):
        var = self.counter(ctx)
        count = self.loop_count(ctx, 8)
        saved = ctx.mult
        ctx.mult *= max(1, count)
        body = [self.stmt(ctx) for _ in range(self.r.randint(1, 3))]
        ctx.mult = saved
        body.append(["%s := %s + 1" % (var.name, var.name)])
        cond = "(%s < %d)" % (var.name, count)
        if self.chance(0.5):
            cond = "%s and %s" % (cond, self.bool_expr(ctx))
        self.release_counter(ctx, var)
        return block([["%s := 0" % var.name], nest("while %s do" % cond, block(body))])

    def repeat_stmt(self, ctx):
        var = self.counter(ctx)
        count = max(1, self.loop_count(ctx, 8))
        saved = ctx.mult
        ctx.mult *= count
        body = [self.stmt(ctx) for _ in range(self.r.randint(1, 2))]
        ctx.mult = saved
        body.append(["%s := %s + 1" % (var.name, var.name)])
        lines = ["repeat"]
        for i, stmt in enumerate(body):
            stmt = list(stmt)
            if i < len(body) - 1:
                stmt[-1] += ";"
            lines.extend("  " + line for line in stmt)
        cond = "%s >= %d" % (var.name, count)
        if self.chance(0.5):
            cond = "(%s) or %s" % (cond, self.bool_expr(ctx))
        lines.append("until " + cond)
        self.release_counter(ctx, var)
        return block([["%s := 0" % var.name], lines])

    def pure_expr(self, ctx, make, *args):
        """An expression without calls, for one that is evaluated more than once."""
        saved = ctx.pure
        ctx.pure = True
        try:
            return make(ctx, *args)
        finally:
            ctx.pure = saved

    def case_stmt(self, ctx):
        roll = self.r.random()
        guard = None
        prefix = None
        if roll < 0.6:
            found = self.pure_expr(ctx, lambda c: self.access(c, ("exact", INT), for_assign=True))
            if roll < 0.4 or not found:
                n = self.r.randint(2, 9)
                offset = self.r.randint(-5, 5) if self.chance(0.3) else 0
                selector = "(%s) mod %d" % (self.int_expr(ctx), n)
                if offset:
                    selector = "%s + %s" % (int_literal(offset), selector)
                labels = [self.literal(INT, v) for v in range(offset, offset + n)]
                labels = [l.strip("()") for l in labels]
            else:
                width = self.pick([20, 50, 200, 1000])
                low = self.r.randint(-width, width)
                values = sorted(self.r.sample(range(low, low + width), self.r.randint(2, 8)))
                labels = [str(v) for v in values]
                selector = found[0]
                prefix = ["%s := %s + (%s) mod %d" % (selector, int_literal(low),
                                                       self.int_expr(ctx), width)]
                tests = " or ".join("(%s = %s)" % (selector, int_literal(v)) for v in values)
                guard = "if %s then" % tests
        elif roll < 0.8:
            enum = self.pick(self.enums)
            labels = list(enum.consts)
            if self.chance(0.4) and len(labels) > 2:
                labels = self.r.sample(labels, self.r.randint(1, len(labels) - 1))
                selector = self.pure_expr(ctx, self.enum_expr, enum)
                guard = "if %s in [%s] then" % (selector, ", ".join(labels))
            else:
                selector = self.enum_expr(ctx, enum)
        else:
            ty = self.pick(self.csubs)
            width = min(ty.hi - ty.lo + 1, 12)
            low = self.r.randint(ty.lo, ty.hi - width + 1)
            chars = [c for c in range(low, low + width) if c != 39]
            picked = self.r.sample(chars, self.r.randint(1, len(chars)))
            labels = [quote_char(c) for c in sorted(picked)]
            selector = self.pure_expr(ctx, self.char_expr)
            guard = "if %s in [%s] then" % (selector, ", ".join(labels))
        groups = []
        rest = list(labels)
        self.r.shuffle(rest)
        while rest:
            take = 1 if self.chance(0.7) else self.r.randint(1, min(3, len(rest)))
            groups.append(rest[:take])
            rest = rest[take:]
        self.spend(ctx)
        lines = ["case %s of" % selector]
        for i, group in enumerate(groups):
            branch = self.stmt(ctx) if self.chance(0.9) else [""]
            head = "  %s:" % ", ".join(group)
            end = ";" if i < len(groups) - 1 else ""
            if len(branch) == 1:
                lines.append("%s %s%s" % (head, branch[0], end))
            else:
                lines.append(head)
                lines.extend("    " + line for line in branch)
                lines[-1] += end
        lines.append("end")
        if guard:
            lines = nest(guard, lines)
        if prefix:
            lines = block([prefix, lines])
        return lines

    def with_stmt(self, ctx):
        found = self.access(ctx, ("kind", "rec"))
        if not found:
            return self.simple_stmt(ctx)
        text, ty = found
        assignable = self.access_assignable(ctx, text)
        fields = [Var(name, ft, assignable=assignable, varpass=assignable) for name, ft in ty.fields]
        if any(f.name == v.name for f in fields for v in ctx.with_vars):
            return self.simple_stmt(ctx)
        ctx.with_vars.extend(fields)
        body = self.compound(ctx, self.r.randint(1, 3))
        del ctx.with_vars[-len(fields):]
        return nest("with %s do" % text, body)

    def access_assignable(self, ctx, text):
        base = text.split("[")[0].split(".")[0]
        for var in self.visible_vars(ctx):
            if var.name == base:
                return var.assignable
        return False

    def call_stmt(self, ctx):
        procs = [p for p in self.callables(ctx) if p.ret is None and self.affordable(ctx, p)]
        if not procs:
            return None
        proc = self.pick(procs)
        args = self.arguments(ctx, proc)
        if args is None:
            return None
        ctx.frame.cost += ctx.mult * proc.cost
        return [proc.name + args]

    # ----- output

    def width(self, ctx):
        roll = self.r.random()
        if roll < 0.35:
            return ""
        if roll < 0.75:
            return ":%d" % self.pick([0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 15, 20])
        if roll < 0.8:
            return ":-1"
        if roll < 0.85:
            return ":%d" % self.pick([30, 40, 75, 100, 250])
        found = self.access(ctx, ("family", "int"))
        if found and self.chance(0.5):
            return ":(%s) mod 7 - 3" % found[0]
        return ":%s" % self.range_expr(ctx, -4, 14)

    def write_item(self, ctx):
        roll = self.r.random()
        if roll < 0.45:
            return self.int_expr(ctx) + self.width(ctx)
        if roll < 0.6:
            return self.char_expr(ctx) + self.width(ctx)
        if roll < 0.75:
            length = self.r.randint(2, 12) if self.chance(0.95) else self.r.randint(13, 200)
            return quote_string(self.text(length)) + self.width(ctx)
        if roll < 0.85:
            found = self.access(ctx, ("kind", "str"))
            if found:
                return found[0] + self.width(ctx)
        if roll < 0.9:
            return "ord(%s)" % self.bool_expr(ctx) + self.width(ctx)
        return "ord(%s)" % self.enum_expr(ctx, self.pick(self.enums)) + self.width(ctx)

    def write_stmt(self, ctx):
        self.spend(ctx, 10)
        ctx.in_write = True
        items = [self.write_item(ctx) for _ in range(self.r.randint(1, 4))]
        ctx.in_write = False
        if self.chance(0.7):
            return ["writeln(%s)" % ", ".join(items)]
        if self.chance(0.1):
            return ["writeln(output, %s)" % ", ".join(items)]
        return ["write(%s)" % ", ".join(items)]

    def show_vars(self, ctx, variables, tag):
        """Statements that write the values of the variables given, as one line."""
        stmts = []
        items = [quote_string(tag + "  ")]
        for var in variables:
            if var.ty.ordinal() or var.ty.kind in ("str", "ptr"):
                items.extend(self.show_scalar(var.name, var.ty))
                continue
            if items:
                stmts.append(["write(%s)" % ", ".join(items)])
                items = []
            self.show_structure(ctx, var.name, var.ty, stmts)
        stmts.append(["writeln(%s)" % ", ".join(items)] if items else ["writeln"])
        self.spend(ctx, 10 * len(stmts))
        return stmts

    @staticmethod
    def show_scalar(text, ty):
        kind = ty.kind
        if kind in ("int", "sub"):
            return ["%s:1" % text, "' '"]
        if kind == "str":
            return ["'['", text, "'] '"]
        if kind == "ptr":
            return ["ord(%s = nil):1" % text, "' '"]
        return ["ord(%s):1" % text, "' '"]

    def show_structure(self, ctx, text, ty, stmts):
        if ty.kind == "set":
            base = ty.base
            if base.kind == "sub":
                var = self.counter(ctx)
                loop = "for %s := 0 to %d do if %s in %s then write(%s:1, ' ')" % (
                    var.name, base.hi, var.name, text, var.name)
            elif base.kind in ("char", "csub"):
                var = self.counter(ctx)
                lo, hi = base.bounds()
                loop = "for %s := %d to %d do if chr(%s) in %s then write(%s:1, ' ')" % (
                    var.name, lo, hi, var.name, text, var.name)
            else:
                var = self.counter(ctx, base)
                loop = "for %s := %s to %s do if %s in %s then write(ord(%s):1, ' ')" % (
                    var.name, base.consts[0], base.consts[-1], var.name, text, var.name)
            self.release_counter(ctx, var)
            stmts.extend([["write('{')"], [loop], ["write('} ')"]])
            return
        # arrays and records: a checksum of the values inside
        total = self.counter(ctx)
        stmts.append(["%s := 0" % total.name])
        self.checksum(ctx, text, ty, total, stmts, 0)
        stmts.append(["write(%s:1, ' ')" % total.name])
        self.release_counter(ctx, total)

    def checksum(self, ctx, text, ty, total, stmts, depth):
        kind = ty.kind
        if kind in ("int", "sub"):
            stmts.append(["%s := %s * 3 + %s" % (total.name, total.name, text)])
        elif kind in ("char", "csub", "bool", "enum"):
            stmts.append(["%s := %s * 3 + ord(%s)" % (total.name, total.name, text)])
        elif kind == "set":
            base = ty.base
            if base.kind in ("sub", "char", "csub"):
                lo, hi = base.bounds()
                var = self.counter(ctx)
                elem = var.name if base.kind == "sub" else "chr(%s)" % var.name
                stmts.append(["for %s := %d to %d do if %s in %s then %s := %s + %s"
                              % (var.name, lo, hi, elem, text, total.name, total.name, var.name)])
            else:
                var = self.counter(ctx, base)
                stmts.append(["for %s := %s to %s do if %s in %s then %s := %s + ord(%s) + 1"
                              % (var.name, base.consts[0], base.consts[-1], var.name, text,
                                 total.name, total.name, var.name)])
            self.release_counter(ctx, var)
        elif kind == "str":
            stmts.append(["write('[', %s, '] ')" % text])
        elif kind == "rec":
            for name, ft in ty.fields:
                self.checksum(ctx, "%s.%s" % (text, name), ft, total, stmts, depth)
        elif kind == "arr":
            indices, loops = self.index_loops(ctx, ty)
            inner = []
            elem_text = "%s[%s]" % (text, ", ".join(v.name for v in indices))
            self.checksum(ctx, elem_text, ty.elem, total, inner, depth + 1)
            stmts.append(self.nest_loops(ctx, loops, indices, inner))
        elif kind == "ptr":
            stmts.append(["if %s = nil then %s := %s + 1" % (text, total.name, total.name)])

    # ----- initialisation

    def init_stmts(self, ctx, text, ty, stmts):
        kind = ty.kind
        if kind == "int":
            stmts.append(["%s := %s" % (text, int_literal(self.small_int()))])
        elif kind in ("sub", "csub", "bool", "enum"):
            lo, hi = ty.bounds()
            value = self.r.randint(lo, hi)
            literal = {"sub": int_literal, "csub": quote_char,
                       "bool": lambda v: "true" if v else "false",
                       "enum": lambda v: ty.consts[v]}[kind](value)
            stmts.append(["%s := %s" % (text, literal)])
        elif kind == "char":
            stmts.append(["%s := %s" % (text, quote_char(self.r.randint(32, 126)))])
        elif kind == "set":
            elements = [self.element_const(ty.base) for _ in range(self.r.randint(0, 4))]
            stmts.append(["%s := [%s]" % (text, ", ".join(elements))])
        elif kind == "str":
            stmts.append(["%s := %s" % (text, self.string_const(ty.n))])
        elif kind == "ptr":
            stmts.append(["%s := nil" % text])
        elif kind == "rec":
            for name, ft in ty.fields:
                self.init_stmts(ctx, "%s.%s" % (text, name), ft, stmts)
        elif kind == "arr":
            names, loops = self.index_loops(ctx, ty)
            inner = []
            elem = "%s[%s]" % (text, ", ".join(v.name for v in names))
            self.init_element(ctx, elem, ty.elem, names, inner)
            stmts.append(self.nest_loops(ctx, loops, names, inner))

    def init_element(self, ctx, text, ty, names, stmts):
        """Initialises an array element from the loop variables, so elements differ."""
        index = " + ".join("ord(%s)" % v.name for v in names)
        kind = ty.kind
        if kind == "int":
            stmts.append(["%s := (%s) * %s + %s" % (text, index, int_literal(self.r.randint(-9, 9)),
                                                    int_literal(self.r.randint(-50, 50)))])
        elif kind == "sub":
            stmts.append(["%s := %s + (%s) mod %d" % (text, int_literal(ty.lo), index,
                                                      ty.hi - ty.lo + 1)])
        elif kind == "csub":
            stmts.append(["%s := chr(%d + (%s) mod %d)" % (text, ty.lo, index, ty.hi - ty.lo + 1)])
        elif kind == "char":
            stmts.append(["%s := chr(%d + (%s) mod 26)" % (text, ord("a"), index)])
        elif kind == "bool":
            stmts.append(["%s := odd(%s)" % (text, index)])
        elif kind == "rec":
            for name, ft in ty.fields:
                self.init_element(ctx, "%s.%s" % (text, name), ft, names, stmts)
        else:
            self.init_stmts(ctx, text, ty, stmts)

    # ----- declarations

    def make_var(self, frame, ty, prefix="v"):
        var = Var(self.fresh(prefix), ty, safe=ty.kind == "str" and self.chance(0.5))
        frame.vars.append(var)
        return var

    def var_section(self, frame, indent):
        lines = []
        for var in frame.vars:
            if getattr(var, "param", False):
                continue
            lines.append("%s  %s: %s;" % (indent, var.name, var.ty.name))
        return (["%svar" % indent] + lines) if lines else []

    def label_section(self, frame, indent):
        if not frame.labels:
            return []
        return ["%slabel %s;" % (indent, ", ".join(str(l) for l in frame.labels))]

    # ----- procedures

    def make_procs(self, frame, count, depth):
        out = []
        for _ in range(count):
            roll = self.r.random()
            if roll < 0.15 and depth == 0:
                out.extend(self.mutual_pair(frame))
            else:
                out.extend(self.make_proc(frame, depth, recursive=self.chance(0.25)))
        return out

    def param_list(self, proc):
        groups = []
        for param, is_var in proc.params:
            groups.append("%s%s: %s" % ("var " if is_var else "", param.name, param.ty.name))
        return "(" + "; ".join(groups) + ")" if groups else ""

    def choose_params(self, frame, recursive):
        params = []
        if recursive:
            params.append((Var(self.fresh("a"), INT, assignable=False, varpass=False), False))
        for _ in range(self.r.randint(0, 4)):
            ty = self.pick(self.var_types() + self.lists)
            is_var = self.chance(0.4)
            var = Var(self.fresh("a"), ty, varpass=True)
            var.param = True
            params.append((var, is_var))
        for var, _ in params:
            var.param = True
        return params

    def make_proc(self, frame, depth, recursive=False, forward=None):
        is_func = self.chance(0.45)
        ret = None
        if is_func:
            ret = self.pick([INT, INT, CHAR, BOOL] + self.enums + self.subs + self.csubs + self.lists)
        proc = Proc(self.fresh("f" if is_func else "p"), None, ret)
        proc.params = forward.params if forward else self.choose_params(frame, recursive)
        if forward:
            proc.name = forward.name
            proc.ret = ret = forward.ret
        if recursive:
            proc.depth_param = 0
            proc.depth_max = self.r.randint(1, 8)
        inner = Frame(frame, proc)
        inner.vars.extend(p for p, _ in proc.params)
        for _ in range(self.r.randint(0, 4)):
            self.make_var(inner, self.pick(self.var_types()))
        indent = "  " * (frame.level + 1)
        children = []
        if depth < 3 and self.chance(0.45):
            children = self.make_procs(inner, self.r.randint(1, 2), depth + 1)
        body = self.proc_body(inner, proc, recursive)
        if recursive:
            proc.cost = inner.cost * (proc.depth_max + 1) + 1
        else:
            proc.cost = inner.cost + 1
        kind = "function" if proc.ret else "procedure"
        if forward:
            head = "%s%s %s;" % (indent, kind, proc.name)
        else:
            head = "%s%s %s%s%s;" % (indent, kind, proc.name, self.param_list(proc),
                                     ": " + ret.name if ret else "")
        lines = [head]
        lines += self.label_section(inner, indent)
        lines += self.var_section(inner, indent)
        lines += children
        lines += [indent + line for line in body]
        lines[-1] += ";"
        lines.append("")
        frame.procs.append(proc)
        return lines

    def proc_body(self, frame, proc, recursive):
        ctx = Ctx(frame, proc if proc.ret else None)
        stmts = []
        for var in frame.vars:
            if not getattr(var, "param", False):
                self.init_stmts(ctx, var.name, var.ty, stmts)
        if proc.ret is not None:
            stmts.append(["%s := %s" % (proc.name, self.value_expr(ctx, proc.ret))])
        stmts.extend(self.block_stmts(ctx, self.r.randint(1, 5)))
        if recursive:
            depth = proc.params[0][0].name
            rest = self.arguments_after_depth(ctx, proc)
            if rest is not None:
                call = "%s(%s - 1%s)" % (proc.name, depth, rest)
                if proc.ret is None:
                    stmts.append(["if %s > 0 then %s" % (depth, call)])
                elif proc.ret.kind == "int":
                    stmts.append(["if %s > 0 then %s := %s + %s" % (depth, proc.name,
                                                                    self.int_expr(ctx), call)])
                else:
                    stmts.append(["if %s > 0 then %s := %s" % (depth, proc.name, call)])
        if self.chance(0.5):
            shown = [v for v in frame.vars if v.readable and v.ty.kind != "ptr"]
            stmts.extend(self.show_vars(ctx, self.r.sample(shown, min(len(shown), 3)),
                                        proc.name))
        self.finish_reserved(frame, stmts)
        return block(stmts)

    def arguments_after_depth(self, ctx, proc):
        texts = []
        for param, is_var in proc.params[1:]:
            if is_var:
                found = self.access(ctx, ("exact", param.ty), for_assign=True, for_var=True)
                if not found:
                    return None
                texts.append(found[0])
            else:
                text = self.value_expr(ctx, param.ty)
                if text is None:
                    return None
                texts.append(text)
        return "".join(", " + t for t in texts)

    def mutual_pair(self, frame):
        """Two procedures that call each other, the first declared forward."""
        indent = "  " * (frame.level + 1)
        first = Proc(self.fresh("p"), self.choose_params(frame, True), None)
        second = Proc(self.fresh("p"), self.choose_params(frame, True), None)
        first.depth_param = second.depth_param = 0
        first.depth_max = second.depth_max = self.r.randint(1, 10)
        lines = ["%sprocedure %s%s; forward;" % (indent, first.name, self.param_list(first)), ""]
        costs = []
        for proc, other, head in ((second, first, "%s%s" % (second.name, self.param_list(second))),
                                  (first, second, first.name)):
            inner = Frame(frame, proc)
            inner.vars.extend(p for p, _ in proc.params)
            for _ in range(self.r.randint(0, 2)):
                self.make_var(inner, self.pick(self.var_types()))
            ctx = Ctx(inner)
            stmts = []
            for var in inner.vars:
                if not getattr(var, "param", False):
                    self.init_stmts(ctx, var.name, var.ty, stmts)
            stmts += self.block_stmts(ctx, self.r.randint(1, 3))
            rest = self.arguments_after_depth(ctx, other)
            depth = proc.params[0][0].name
            if rest is not None:
                stmts.append(["if %s > 0 then %s(%s - 1%s)" % (depth, other.name, depth, rest)])
            self.finish_reserved(inner, stmts)
            lines += ["%sprocedure %s;" % (indent, head)]
            lines += self.label_section(inner, indent)
            lines += self.var_section(inner, indent)
            lines += [indent + l for l in block(stmts)]
            lines[-1] += ";"
            lines.append("")
            costs.append(inner.cost + 1)
        first.cost = second.cost = sum(costs) * (first.depth_max + 1) + 1
        frame.procs.extend([first, second])
        return lines

    def finish_reserved(self, frame, stmts):
        """Control variables start at a known value, so reading them is always defined."""
        inits = []
        for var in frame.reserved:
            if var.ty.kind == "int":
                inits.append(["%s := 0" % var.name])
            elif var.ty.kind == "char":
                inits.append(["%s := 'a'" % var.name])
        stmts[:0] = inits

    # ----- block bodies with gotos

    def block_stmts(self, ctx, count):
        stmts = []
        for _ in range(count):
            if self.chance(0.12) and self.labels_used < 60:
                stmts.extend(self.goto_pattern(ctx))
            else:
                stmts.append(self.stmt(ctx))
        return stmts

    def new_label(self, ctx):
        label = self.r.randint(1, 9999)
        while label in ctx.frame.labels:
            label = self.r.randint(1, 9999)
        ctx.frame.labels.append(label)
        self.labels_used += 1
        return label

    def goto_pattern(self, ctx):
        label = self.new_label(ctx)
        roll = self.r.random()
        if roll < 0.35:
            skipped = self.stmt(ctx)
            target = self.stmt(ctx)
            return [["if %s then goto %d" % (self.bool_expr(ctx), label)], skipped,
                    self.labelled(label, target)]
        if roll < 0.7:
            var = self.counter(ctx)
            count = max(1, self.loop_count(ctx, 5))
            saved = ctx.mult
            ctx.mult *= count
            body = [self.stmt(ctx) for _ in range(self.r.randint(1, 2))]
            ctx.mult = saved
            self.release_counter(ctx, var)
            return [["%s := 0" % var.name],
                    self.labelled(label, ["%s := %s + 1" % (var.name, var.name)])] + body + \
                [["if %s < %d then goto %d" % (var.name, count, label)]]
        var = self.counter(ctx)
        count = max(1, self.loop_count(ctx, 8))
        saved = ctx.mult
        ctx.mult *= count
        ctx.active.add(var.name)
        inner = [self.stmt(ctx), ["if %s then goto %d" % (self.bool_expr(ctx), label)]]
        if self.chance(0.5):
            inner.append(self.stmt(ctx))
        ctx.active.discard(var.name)
        ctx.mult = saved
        self.release_counter(ctx, var)
        loop = nest("for %s := 1 to %d do" % (var.name, count), block(inner))
        return [loop, self.labelled(label, self.write_stmt(ctx) if self.chance(0.5)
                                    else self.simple_stmt(ctx))]

    @staticmethod
    def labelled(label, stmt):
        stmt = list(stmt)
        if stmt == [""]:
            return ["%d: " % label]
        stmt[0] = "%d: %s" % (label, stmt[0])
        return stmt

    # ----- pointers

    def list_build(self, ctx, ptr, head, cursor):
        var = self.counter(ctx)
        count = self.r.randint(1, 25)
        node = ptr.target
        body = [["new(%s)" % cursor]]
        for name, ft in node.fields:
            if name == ptr.key:
                # no calls: the cursor is a node that is not yet all set
                key = self.pure_expr(ctx, self.range_expr, -500, 500)
                body.append(["%s^.%s := %s" % (cursor, name, key)])
            elif name == ptr.next:
                body.append(["%s^.%s := %s" % (cursor, name, head)])
            else:
                self.init_element(ctx, "%s^.%s" % (cursor, name), ft, [var], body)
        body.append(["%s := %s" % (head, cursor)])
        self.release_counter(ctx, var)
        self.spend(ctx, count * 3)
        return [nest("for %s := 1 to %d do" % (var.name, count), block(body))]

    def list_walk(self, ctx, ptr, head, cursor):
        total = self.counter(ctx)
        node = ptr.target
        with_fields = [Var(n, t) for n, t in node.fields if n != ptr.next]
        saved = ctx.mult
        ctx.mult *= 25
        if self.chance(0.5):
            ctx.with_vars.extend(with_fields)
            inner = [["%s := %s * 7 + %s" % (total.name, total.name, ptr.key)]]
            if self.chance(0.6):
                inner.append(self.stmt(ctx))
            del ctx.with_vars[-len(with_fields):]
            body = [nest("with %s^ do" % cursor, block(inner)), ["%s := %s^.%s" % (cursor, cursor,
                                                                                     ptr.next)]]
        else:
            body = [["%s := %s * 7 + %s^.%s" % (total.name, total.name, cursor, ptr.key)],
                    ["if odd(%s^.%s) then write(%s^.%s:5)" % (cursor, ptr.key, cursor, ptr.key)],
                    ["%s := %s^.%s" % (cursor, cursor, ptr.next)]]
        ctx.mult = saved
        self.release_counter(ctx, total)
        return [["%s := 0" % total.name], ["%s := %s" % (cursor, head)],
                nest("while %s <> nil do" % cursor, block(body)),
                ["writeln(' list', %s:12)" % total.name]]

    def list_procs(self, frame, ptr):
        """A procedure that reverses a list in place and a function that finds a key."""
        rev = Proc(self.fresh("p"), [(Var(self.fresh("a"), ptr), True)], None)
        head = rev.params[0][0].name
        done, rest = self.fresh("v"), self.fresh("v")
        lines = ["  procedure %s(var %s: %s);" % (rev.name, head, ptr.name),
                 "  var %s, %s: %s;" % (done, rest, ptr.name),
                 "  begin",
                 "    %s := nil;" % done,
                 "    while %s <> nil do" % head,
                 "    begin",
                 "      %s := %s^.%s; %s^.%s := %s; %s := %s; %s := %s" % (
                     rest, head, ptr.next, head, ptr.next, done, done, head, head, rest),
                 "    end;",
                 "    %s := %s" % (head, done),
                 "  end;", ""]
        rev.cost = 80
        frame.procs.append(rev)
        find = Proc(self.fresh("f"), [(Var(self.fresh("a"), ptr), False),
                                      (Var(self.fresh("a"), INT), False)], ptr)
        at, key = find.params[0][0].name, find.params[1][0].name
        found = self.fresh("v")
        lines += ["  function %s(%s: %s; %s: integer): %s;" % (find.name, at, ptr.name, key,
                                                              ptr.name),
                  "  var %s: %s;" % (found, ptr.name),
                  "  begin",
                  "    %s := nil;" % found,
                  "    while %s <> nil do" % at,
                  "      if %s^.%s = %s then begin %s := %s; %s := nil end" % (
                      at, ptr.key, key, found, at, at),
                  "      else %s := %s^.%s;" % (at, at, ptr.next),
                  "    %s := %s" % (find.name, found),
                  "  end;", ""]
        find.cost = 60
        frame.procs.append(find)
        return lines, rev, find

    def tree_procs(self, frame, ptr):
        indent = "  "
        ins = Proc(self.fresh("p"), [], None)
        t, k = self.fresh("a"), self.fresh("a")
        lines = ["%sprocedure %s(var %s: %s; %s: integer);" % (indent, ins.name, t, ptr.name, k),
                 "%sbegin" % indent,
                 "%s  if %s = nil then" % (indent, t),
                 "%s  begin" % indent,
                 "%s    new(%s); %s^.%s := %s; %s^.%s := 1; %s^.%s := nil; %s^.%s := nil" % (
                     indent, t, t, ptr.key, k, t, ptr.count, t, ptr.left, t, ptr.right),
                 "%s  end" % indent,
                 "%s  else if %s < %s^.%s then %s(%s^.%s, %s)" % (indent, k, t, ptr.key, ins.name,
                                                                 t, ptr.left, k),
                 "%s  else if %s > %s^.%s then %s(%s^.%s, %s)" % (indent, k, t, ptr.key, ins.name,
                                                                 t, ptr.right, k),
                 "%s  else %s^.%s := %s^.%s + 1" % (indent, t, ptr.count, t, ptr.count),
                 "%send;" % indent, ""]
        walk = self.fresh("p")
        w = self.fresh("a")
        level = self.fresh("a")
        lines += ["%sprocedure %s(%s: %s; %s: integer);" % (indent, walk, w, ptr.name, level),
                  "%sbegin" % indent,
                  "%s  if %s <> nil then" % (indent, w),
                  "%s  begin" % indent,
                  "%s    %s(%s^.%s, %s + 1);" % (indent, walk, w, ptr.left, level),
                  "%s    write(%s^.%s:1, '/', %s^.%s:1, '/', %s:1, ' ');" % (
                      indent, w, ptr.key, w, ptr.count, level),
                  "%s    %s(%s^.%s, %s + 1)" % (indent, walk, w, ptr.right, level),
                  "%s  end" % indent,
                  "%send;" % indent, ""]
        return lines, ins.name, walk

    # ----- input

    def number_text(self, value):
        roll = self.r.random()
        text = str(value)
        if value >= 0 and roll < 0.15:
            text = "+" + text
        elif roll < 0.22:
            text = ("-" if value < 0 else "") + "00" + str(abs(value))
        elif roll < 0.24 and value >= 0:
            return "$%x" % value
        return text

    def input_value(self):
        roll = self.r.random()
        if roll < 0.02:
            return self.pick([2147483648, 4294967295, 4294967296, 99999999999, -2147483649])
        if roll < 0.05:
            return self.pick([2147483647, -2147483648, -2147483647])
        return self.small_int()

    def blanks(self):
        return " " * self.pick([0, 0, 0, 1, 1, 2, 5])

    def read_section(self, ctx, ints, chars, last):
        """Code that reads one part of the input, and the lines of that part."""
        r = self.r.random()
        if last and self.chance(0.3):
            return self.read_text_to_eof(ctx, chars)
        if last and self.chance(0.1):
            return self.get_to_eof(ctx)
        if r < 0.07:
            return self.get_line(ctx)
        if r < 0.25:
            return self.read_int_line(ctx, ints)
        if r < 0.4:
            return self.read_counted(ctx, ints)
        if r < 0.6:
            return self.read_char_line(ctx, chars)
        if r < 0.72:
            return self.read_number_then_chars(ctx, ints, chars)
        if r < 0.82:
            return self.read_fixed_chars(ctx, chars)
        if r < 0.9:
            return self.read_eoln_numbers(ctx, ints)
        return self.read_peeked_number(ctx, ints)

    def line_text(self, length):
        """A line of input: printable, now and then with control characters and bytes above
        127; no line ends, and no chr(26), which pint's Pascal takes for the end of the file."""
        if self.chance(0.85):
            return "".join(self.pick(PRINTABLE) for _ in range(length))
        odd = [chr(c) for c in list(range(0, 10)) + [11, 12] + list(range(14, 26)) +
               list(range(27, 32)) + list(range(127, 256))]
        return "".join(self.pick(odd if self.chance(0.3) else PRINTABLE) for _ in range(length))

    def get_line(self, ctx):
        """A line gone through with input^ and get."""
        lines = [self.line_text(self.r.randint(0, 20))]
        code = [nest("while not eoln do", block([["write(ord(input^):4)"], ["get(input)"]])),
                ["writeln(' eoln', ord(input^):4)"], ["readln"]]
        return code, lines

    def get_to_eof(self, ctx):
        """The rest of the input byte by byte with get, line ends included."""
        lines = [self.line_text(self.r.randint(0, 12)) for _ in range(self.r.randint(1, 4))]
        count = self.counter(ctx)
        self.release_counter(ctx, count)
        code = [["%s := 0" % count.name],
                nest("while not eof do", block([
                    ["write(ord(input^):4, ord(eoln):2)"], ["get(input)"],
                    ["%s := %s + 1" % (count.name, count.name)],
                    ["if %s mod 8 = 0 then writeln" % count.name]])),
                ["writeln(' bytes', %s:4)" % count.name]]
        return code, lines

    def read_targets(self, ctx, ints, count):
        """Variables to read integers into, each with the type whose values it takes."""
        targets = []
        ctx.in_write = True  # read has the same trouble with set constructors
        for _ in range(count):
            roll = self.r.random()
            found = None
            if roll < 0.15:
                found = self.pure_expr(ctx, lambda c: self.access(
                    c, ("kind", "sub"), for_assign=True, for_var=True))
            elif roll < 0.3:
                found = self.pure_expr(ctx, lambda c: self.access(
                    c, ("exact", INT), for_assign=True, for_var=True))
            targets.append(found or (self.pick(ints).name, INT))
        ctx.in_write = False
        return targets

    def value_for(self, ty):
        if ty.kind == "sub":
            return self.r.randint(ty.lo, ty.hi)
        return self.input_value()

    def read_int_line(self, ctx, ints):
        targets = self.read_targets(ctx, ints, self.r.randint(1, 4))
        values = [self.value_for(ty) for _, ty in targets]
        line = self.blanks() + " ".join(self.number_text(v) + self.blanks() for v in values)
        if self.chance(0.3):
            line += " " + self.line_text(self.r.randint(0, 10))
        lines = [line]
        names = [text for text, _ in targets]
        if self.chance(0.5):
            code = [["readln(%s)" % ", ".join(names)]]
        else:
            code = [["read(%s)" % n] for n in names] + [["readln"]]
        code.append(["writeln(%s)" % ", ".join("%s:%d" % (n, self.r.randint(0, 12)) for n in names)])
        return code, lines

    def read_counted(self, ctx, ints):
        count = self.r.randint(0, 8)
        values = [self.input_value() for _ in range(count)]
        lines = [self.blanks() + str(count)]
        for v in values:
            if self.chance(0.4):
                lines.append(self.blanks())
                lines.append(self.blanks() + self.number_text(v))
            else:
                lines[-1] += " " + self.blanks() + self.number_text(v)
        n, x = self.pick(ints).name, self.pick(ints).name
        var = self.counter(ctx)
        total = self.counter(ctx)
        self.release_counter(ctx, var)
        self.release_counter(ctx, total)
        code = [["read(%s)" % n], ["%s := 0" % total.name],
                nest("for %s := 1 to %s do" % (var.name, n),
                     block([["read(%s)" % x], ["%s := %s + %s" % (total.name, total.name, x)],
                            ["write(%s:%d)" % (x, self.r.randint(0, 12))]])),
                ["readln"], ["writeln(' sum', %s:12)" % total.name]]
        return code, lines

    def char_processing(self, ctx, c, count):
        """Statements that do something visible with the char c just read."""
        roll = self.r.random()
        if roll < 0.3:
            return [["write(%s)" % c]]
        if roll < 0.5:
            return [["write(ord(%s):4)" % c]]
        if roll < 0.7:
            return [nest("if (%s >= 'a') and (%s <= 'z') then" % (c, c),
                         ["write(chr(ord(%s) - ord('a') + ord('A')))" % c]) +
                    ["else write(%s)" % c]]
        if roll < 0.85:
            return [nest("if %s in ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9'] then" % c,
                         ["%s := %s + ord(%s) - ord('0')" % (count, count, c)])]
        return [["%s := %s * 31 + ord(%s)" % (count, count, c)]]

    def read_char_line(self, ctx, chars):
        length = self.r.randint(0, 40)
        lines = [self.line_text(length)]
        c = self.pick(chars).name
        count = self.counter(ctx)
        self.release_counter(ctx, count)
        body = [["read(%s)" % c]] + self.char_processing(ctx, c, count.name)
        if self.chance(0.3):
            body.insert(0, ["write(ord(input^):4)"])
        code = [["%s := 0" % count.name], nest("while not eoln do", block(body)),
                ["readln"], ["writeln(' n', %s:1)" % count.name]]
        return code, lines

    def read_number_then_chars(self, ctx, ints, chars):
        value = self.r.randint(0, 99999)
        rest = "".join(self.pick(LETTERS + ".,;") for _ in range(self.r.randint(1, 10)))
        lines = [self.blanks() + self.number_text(value) + rest]
        n, c = self.pick(ints).name, self.pick(chars).name
        code = [["read(%s)" % n], ["writeln(%s:1, ' ', ord(input^):1)" % n],
                nest("while not eoln do", block([["read(%s)" % c], ["write(%s, ord(%s):4)" % (c, c)]])),
                ["readln"], ["writeln"]]
        return code, lines

    def read_fixed_chars(self, ctx, chars):
        length = self.r.randint(1, 12)
        reads = self.r.randint(1, length + 1)
        line = list(self.line_text(length))
        lines = []
        if reads == length + 1:
            lines.append(self.line_text(self.r.randint(0, 10)))  # eaten by the readln
        targets = []
        ctx.in_write = True
        for at in range(reads):
            found = None
            if at < length and self.chance(0.2):
                found = self.pure_expr(ctx, lambda c: self.access(
                    c, ("kind", "csub"), for_assign=True, for_var=True))
            if found:
                line[at] = chr(self.r.randint(found[1].lo, found[1].hi))
                targets.append(found[0])
            else:
                targets.append(self.pick(chars).name)
        ctx.in_write = False
        lines.insert(0, "".join(line))
        code = [["read(%s)" % ", ".join(targets)], ["readln"],
                ["writeln(%s)" % ", ".join("ord(%s):4" % t for t in targets)]]
        return code, lines

    def read_eoln_numbers(self, ctx, ints):
        values = [self.input_value() for _ in range(self.r.randint(1, 6))]
        lines = [self.blanks() + " ".join(self.number_text(v) for v in values)]
        x = self.pick(ints).name
        count = self.counter(ctx)
        self.release_counter(ctx, count)
        code = [["%s := 0" % count.name],
                nest("repeat", block([["read(%s)" % x], ["%s := %s + 1" % (count.name, count.name)],
                                      ["write(%s:1, ' ')" % x]])) + ["until eoln"],
                ["readln"], ["writeln(' count', %s:3)" % count.name]]
        code[1] = ["repeat"] + ["  " + l for l in block([["read(%s)" % x],
                                                          ["%s := %s + 1" % (count.name, count.name)],
                                                          ["write(%s:1, ' ')" % x]])] + ["until eoln"]
        return code, lines

    def read_peeked_number(self, ctx, ints):
        value = self.input_value()
        lines = [" " * self.r.randint(0, 6) + self.number_text(value) + self.pick(["", "", " x"])]
        n = self.pick(ints).name
        code = [["while input^ = ' ' do get(input)"], ["read(%s)" % n],
                ["writeln(%s:1, ' ', ord(input^):1)" % n], ["readln"]]
        return code, lines

    def read_text_to_eof(self, ctx, chars):
        lines = [self.line_text(self.r.randint(0, 30)) for _ in range(self.r.randint(0, 4))]
        if lines and self.chance(0.15):  # a line end of the old Macintosh inside the text
            at = self.r.randrange(len(lines))
            cut = self.r.randint(0, len(lines[at]))
            lines[at] = lines[at][:cut] + "\r" + lines[at][cut:]
        if lines and lines[-1] and self.chance(0.4):
            self.final_newline = False
        c = self.pick(chars).name
        count = self.counter(ctx)
        rows = self.counter(ctx)
        self.release_counter(ctx, count)
        self.release_counter(ctx, rows)
        inner = block([["read(%s)" % c]] + self.char_processing(ctx, c, count.name))
        code = [["%s := 0" % count.name], ["%s := 0" % rows.name],
                nest("while not eof do", block([nest("while not eoln do", inner), ["readln"],
                                                ["%s := %s + 1" % (rows.name, rows.name)]])),
                ["writeln(' rows', %s:3, %s:12)" % (rows.name, count.name)]]
        return code, lines

    # ----- the program

    def program(self):
        r = self.r
        self.make_types()
        self.make_consts()
        main = Frame(None, None)
        ctx = Ctx(main)
        for _ in range(r.randint(6, 16)):
            self.make_var(main, self.pick(self.var_types()))
        ints = [self.make_var(main, INT) for _ in range(2)]
        chars = [self.make_var(main, CHAR) for _ in range(2)]
        lists = []
        for ptr in self.lists:
            head = Var(self.fresh("v"), ptr, assignable=False, varpass=False)
            cursor = Var(self.fresh("v"), ptr, assignable=False, varpass=False)
            main.vars.extend([head, cursor])
            lists.append((ptr, head, cursor))
        tree_var = None
        if self.trees:
            tree_var = Var(self.fresh("v"), self.trees[0], assignable=False, varpass=False)
            main.vars.append(tree_var)
        mark_var = Var(self.fresh("v"), self.mark_ty, assignable=False, readable=False,
                       varpass=False)
        main.vars.append(mark_var)

        proc_lines = []
        list_helpers = {}
        for ptr, head, cursor in lists:
            text, rev, find = self.list_procs(main, ptr)
            proc_lines += text
            list_helpers[ptr.name] = (rev, find)
        tree_names = None
        if self.trees:
            text, ins, walk = self.tree_procs(main, self.trees[0])
            proc_lines += text
            tree_names = (ins, walk)
        proc_lines += self.make_procs(main, r.randint(2, 6), 0)

        # the main program
        stmts = []
        for var in main.vars:
            if var.ty.kind == "ptr":
                stmts.append(["%s := nil" % var.name])
            elif var not in main.reserved:
                self.init_stmts(ctx, var.name, var.ty, stmts)
        sections = r.randint(0, 5)
        reads = []
        self.crlf = self.chance(0.1)
        last_reader = None
        for i in range(sections):
            code, lines = self.read_section(ctx, ints, chars, i == sections - 1)
            reads.append(("read", code))
            self.input_lines += lines
            if lines:
                last_reader = code
        # the input may end without a line end, but not where input^ is shown after the last
        # number: what it holds at the end of the input is pint's buffer
        if last_reader and self.chance(0.15) and "input^" not in repr(last_reader):
            self.final_newline = False
        items = []
        for ptr, head, cursor in lists:
            items.append(("heap", self.list_build(ctx, ptr, head.name, cursor.name)))
            items.append(("heap", self.list_walk(ctx, ptr, head.name, cursor.name)))
            rev, find = list_helpers[ptr.name]
            items.append(("heap", [["%s(%s)" % (rev.name, head.name)]] +
                          self.list_walk(ctx, ptr, head.name, cursor.name)))
            key = self.range_expr(ctx, -500, 500)
            items.append(("heap", [["%s := %s(%s, %s)" % (cursor.name, find.name, head.name, key)],
                                   ["if %s <> nil then writeln('found ', %s^.%s:1)" % (
                                       cursor.name, cursor.name, ptr.key),
                                    "else writeln('not found')"]]))
        if tree_var is not None:
            ins, walk = tree_names
            var = self.counter(ctx)
            count = r.randint(1, 40)
            items.append(("heap", [nest("for %s := 1 to %d do" % (var.name, count),
                                        ["%s(%s, %s)" % (ins, tree_var.name,
                                                         self.range_expr(ctx, -30, 30))]),
                                   ["%s(%s, 0)" % (walk, tree_var.name)], ["writeln"]]))
            self.release_counter(ctx, var)
            if self.chance(0.5):
                var = self.counter(ctx)
                items.append(("heap", [["mark(%s)" % mark_var.name], ["%s := nil" % tree_var.name],
                                       nest("for %s := 1 to %d do" % (var.name, count),
                                            ["%s(%s, %s)" % (ins, tree_var.name,
                                                             self.range_expr(ctx, 0, 50))]),
                                       ["%s(%s, 0)" % (walk, tree_var.name)], ["writeln"],
                                       ["release(%s)" % mark_var.name],
                                       ["%s := nil" % tree_var.name]]))
                self.release_counter(ctx, var)
        after = 0
        for read in reads:  # the reads keep their order among the heap's code
            after = r.randint(after, len(items))
            items.insert(after, read)
            after += 1
        for _ in range(r.randint(3, 12)):
            items.insert(r.randint(0, len(items)), ("stmt", None))
        shown = [v for v in main.vars if v.readable and v.ty.kind != "ptr" and v.assignable]
        for kind, code in items:
            if kind == "stmt":
                stmts.extend(self.block_stmts(ctx, 1))
                if self.chance(0.3):
                    stmts.extend(self.show_vars(ctx, r.sample(shown, min(3, len(shown))), "at"))
            else:
                stmts.extend(code)
        stmts.extend(self.show_vars(ctx, shown, "end"))
        self.finish_reserved(main, stmts)

        lines = ["program g%d(input, output);" % self.seed,
                 "(* made by gen_pascal.py from seed %d *)" % self.seed]
        lines += self.label_section(main, "")
        if self.consts:
            lines.append("const")
            lines += ["  %s = %s;" % (name, text) for name, _, text in self.consts]
        lines.append("type")
        lines += self.type_lines
        lines += self.var_section(main, "")
        lines.append("")
        lines += proc_lines
        body = block(stmts)
        body[-1] = "end."
        lines += body
        return "\n".join(lines) + "\n"

    def input_text(self):
        end = "\r\n" if self.crlf else "\n"
        text = end.join(self.input_lines)
        if self.input_lines and self.final_newline:
            text += end
        return text


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--input"):
        sys.stderr.write("usage: gen_pascal.py SEED [--input]\n")
        return 2
    gen = Gen(int(sys.argv[1]))
    program = gen.program()
    text = gen.input_text() if len(sys.argv) == 3 else program
    sys.stdout.buffer.write(text.encode("latin-1"))  # the input holds bytes above 127
    return 0


if __name__ == "__main__":
    sys.exit(main())
