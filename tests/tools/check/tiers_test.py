#!/usr/bin/env python3
"""The tier check's rule on the bag: only economy/ and save/ (and the developer panel) change a count."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "check"))
import tiers  # noqa: E402


def faults_of(files):
    """The faults that the check finds in a source tree of these files, path and text."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            path = Path(folder) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return [fault.removeprefix(folder + "/") for fault in tiers.faults(Path(folder))]


class BagWrites(unittest.TestCase):
    def test_a_write_outside_the_economy_is_refused(self):
        cases = {
            "a handle written at once": "GoodsBagUtility::Diamond().ReleaseItem(price);",
            "a handle by id": "GoodsBagUtility::GetGoods(std::string(id)).Set(0, MathOperator::SetValue);",
            "over two lines": "GoodsBagUtility::GetGoods(award.goodsID)\n    .Add(award.Count());",
            "a handle kept": "const BagGoodsOperation diamonds = GoodsBagUtility::Diamond();\n"
            "if (diamonds.GetGoodsCount() > 0)\n    diamonds.ReleaseItem(1);",
            "a handle kept by auto": "auto coins = GoodsBagUtility::Coin();\ncoins.Add(3);",
            "a handle made": "BagGoodsOperation(\"goods_chip\").UseItem(1);",
            "a handle from a function": "BagGoodsOperation Purse() { return GoodsBagUtility::Coin(); }\n"
            "void Pay() { Purse().ReleaseItem(2); }",
        }
        for case, body in cases.items():
            with self.subTest(case):
                faults = faults_of({"subbranch/Shop.cpp": f"void F() {{\n{body}\n}}\n"})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn("changes a count in the bag", faults[0])

    def test_the_economy_the_saves_and_the_panel_may_write_and_anyone_may_read(self):
        write = "void F() { GoodsBagUtility::Diamond().Add(5); }\n"
        read = (
            "const BagGoodsOperation diamonds = GoodsBagUtility::Diamond();\n"
            "void F() { Show(diamonds.GetGoodsCount()); m_Button->onClick.Add(this, &F); }\n"
            "// GoodsBagUtility::Diamond().Add(5) is what the economy does.\n"
        )
        files = {f"{folder}/Writer.cpp": write for folder in ("economy", "save", "devtools")}
        files["screens/Reader.cpp"] = read
        self.assertEqual(faults_of(files), [])

    def test_no_write_is_left_in_the_game(self):
        self.assertEqual([fault for fault in tiers.faults(ROOT / "src") if "bag" in fault], [])


if __name__ == "__main__":
    unittest.main()
