#!/usr/bin/env python3
"""Tests of scripts/check_layers.py on scratch copies of src/ and on small trees of its own."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLONE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(CLONE, "scripts", "check_layers.py")


def check(root, table=None):
    """The script's exit status and output over root/src."""
    command = [sys.executable, SCRIPT, "--root", root]
    if table:
        command += ["--table", table]
    run = subprocess.run(command, capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


class TheTreeTest(unittest.TestCase):
    """The real table over a scratch copy of the clone's src/."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-")
        shutil.copytree(os.path.join(CLONE, "src"), os.path.join(self.root, "src"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_the_tree_follows_the_table(self):
        status, output = check(self.root)
        self.assertEqual(status, 0, output)
        self.assertIn("follow scripts/layers.txt", output)

    def test_an_include_of_core_from_periods_fails_naming_the_file_the_line_and_the_rule(self):
        path = os.path.join(self.root, "src", "model", "periods", "period.cpp")
        with open(path, encoding="utf-8") as source:
            lines = source.read().split("\n")
        lines.insert(2, '#include "model/core/plan.h"')
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))
        status, output = check(self.root)
        self.assertEqual(status, 1)
        self.assertEqual(output.splitlines(), [
            'src/model/periods/period.cpp:3: includes "model/core/plan.h" of layer model, but layer periods '
            "(model/periods) includes only platform, common, calendar and periods (scripts/layers.txt)",
            "1 break of the layers of scripts/layers.txt (above)"])

    def test_the_model_reaches_neither_the_cloud_nor_the_imports_and_the_cloud_not_the_imports(self):
        cases = [
            # (file, the include added, the rule broken or None)
            ("model/core/farm_data.cpp", "cloud/cloud_data.h",
             'includes "cloud/cloud_data.h" of layer cloud, but layer model (model/core)'),
            ("model/links/import_mob.cpp", "import/farmiq/import_data.h",
             'includes "import/farmiq/import_data.h" of layer import, but layer model (model/links)'),
            ("analysis/kpi.cpp", "cloud/cloud_connect.h",
             'includes "cloud/cloud_connect.h" of layer cloud, but layer analysis (analysis)'),
            ("cloud/cloud_model.cpp", "import/farmiq/import_data.h",
             'includes "import/farmiq/import_data.h" of layer import, but layer cloud (cloud)'),
            ("cloud/cloud_model.cpp", "model/links/import_mobs.h", None),
            ("import/pasture_map_call.cpp", "cloud/cloud_connect.h", None),
        ]
        for file, header, rule in cases:
            with self.subTest(file=file, header=header):
                path = os.path.join(self.root, "src", file)
                with open(path, encoding="utf-8") as source:
                    original = source.read()
                with open(path, "w", encoding="utf-8") as out:
                    out.write(f'#include "{header}"\n' + original)
                status, output = check(self.root)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(original)
                if rule is None:
                    self.assertEqual(status, 0, output)
                else:
                    self.assertEqual(status, 1, output)
                    self.assertTrue(output.startswith(f"src/{file}:1: {rule}"), output)


class TheRulesTest(unittest.TestCase):
    """A small table over small trees: which includes pass and what a fault says."""

    TABLE = "low   base\nmid   base/deep other\nhigh  top\n"

    def run_case(self, file, text):
        with tempfile.TemporaryDirectory(prefix="layers-") as root:
            table = os.path.join(root, "layers.txt")
            write(root, "layers.txt", self.TABLE)
            write(root, "src/" + file, text)
            return check(root, table)

    def test_each_include_against_the_table(self):
        cases = [
            # (file, its text, passes, what the output holds)
            ("base/a.h", '#include "base/b.h"\n', True, "the includes of 1 files"),
            ("top/a.cpp", '#include "base/b.h"\n#include "other/c.h"\n', True, ""),
            ("top/a.cpp", "#include <vector>\n#include <QWidget>\n", True, ""),
            ("other/a.cpp", '  #  include "base/deep/b.h"\n', True, ""),
            ("base/a.cpp", '// x\n#include "top/b.h"\n',
             False, 'src/base/a.cpp:2: includes "top/b.h" of layer high, but layer low (base) includes only low'),
            # The longest folder decides: base/deep is in the middle row, above base.
            ("base/x/a.h", '#include "base/deep/b.h"\n', False,
             'src/base/x/a.h:1: includes "base/deep/b.h" of layer mid, but layer low (base) includes only low'),
            ("base/deep/a.h", '#include "top/b.h"\n', False, "layer mid (base/deep) includes only low and mid"),
            ("top/a.h", '#include "nowhere/b.h"\n', False,
             'src/top/a.h:1: includes "nowhere/b.h", whose folder is in no row of'),
            ("stray/a.h", "", False, "src/stray/a.h: its folder is in no row of"),
        ]
        for file, text, passes, want in cases:
            with self.subTest(file=file, text=text):
                status, output = self.run_case(file, text)
                self.assertEqual(status, 0 if passes else 1, output)
                self.assertIn(want, output)


if __name__ == "__main__":
    unittest.main()
