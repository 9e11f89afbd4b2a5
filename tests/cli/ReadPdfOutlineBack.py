"""Reads a listing's outline and index links back with pypdf, alone on its pages and two
pages to a sheet: one outline entry per module and, under it, one per procedure, each
opening the page its heading is on; every page number of the index links to that page.

  ReadPdfOutlineBack.py CLI PROJECT      the batch front end's listings of the sample
  ReadPdfOutlineBack.py --pdf FILE N     a listing of the sample with its index, N pages a sheet"""
import re
import subprocess
import sys
import tempfile

from pypdf import PdfReader

MODULES = ["frmMain.frm", "frmAbout.frm", "Inventory.bas", "StockItem.cls", "StockGauge.ctl"]


def check(pdf, pages_per_sheet):
    reader = PdfReader(pdf)

    def page_text(number, layout=[]):
        return subprocess.run(["pdftotext"] + layout + ["-f", str(number + 1), "-l", str(number + 1), "-enc", "UTF-8", pdf, "-"],
                              check=True, capture_output=True, text=True).stdout

    modules = []
    for item in reader.outline:
        if isinstance(item, list):
            modules[-1][1].extend(item)
        else:
            modules.append((item, []))
    assert [m.title for m, _ in modules] == MODULES, (pdf, modules)
    procedures = 0
    for module, entries in modules:
        heading = page_text(reader.get_destination_page_number(module))
        assert "Module: " in heading and module.title in heading, (pdf, module.title)
        for entry in entries:
            procedures += 1
            text = page_text(reader.get_destination_page_number(entry))
            assert "Procedure " + entry.title in text, (pdf, entry.title, text)
    assert procedures == 19, (pdf, procedures)

    # The index's rows top to bottom against its links top to bottom: each opens the sheet
    # of the page number printed, on which that procedure's heading stands.
    index = reader.pages[-1]
    links = sorted((a.get_object() for a in index.get("/Annots", [])), key=lambda a: -float(a["/Rect"][1]))
    # On a sheet of two pages the index may share it with the last page of code: its half.
    width, height = int(float(index.mediabox.width)), int(float(index.mediabox.height))
    halves = [[]] if pages_per_sheet == 1 else [
        ["-x", str(x), "-y", "0", "-W", str(width // 2), "-H", str(height)] for x in (0, width // 2)]
    index_text = next(t for t in (page_text(len(reader.pages) - 1, ["-layout"] + half) for half in halves)
                      if "CodeListing index" in t)
    rows = re.findall(r"^\s*(\S.*?)\s{2,}\S+\s{2,}(\d+)\s*$", index_text, re.M)
    assert len(rows) == len(links) == 19, (pdf, rows, len(links))
    for (name, number), link in zip(rows, links):
        target = reader.get_page_number(link["/Dest"][0].get_object())
        assert target == (int(number) - 1) // pages_per_sheet, (pdf, name, number, target)
        assert re.search(r"Procedure .*" + re.escape(name) + r" ?\(", page_text(target)), (pdf, name, target)
    info = reader.metadata
    assert info.title == "Stock Keeper" and info.creator == "QuillBox", info


def print_listing(cli, project, folder, options):
    pdf = folder + "/listing.pdf"
    subprocess.run([cli, "listing", project, "--index", "-o", pdf] + options, check=True)
    return pdf


if sys.argv[1] == "--pdf":
    check(sys.argv[2], int(sys.argv[3]))
else:
    with tempfile.TemporaryDirectory() as folder:
        check(print_listing(sys.argv[1], sys.argv[2], folder, []), 1)
        check(print_listing(sys.argv[1], sys.argv[2], folder, ["--two-up"]), 2)
print("outline and links read back")
