"""Writing a generated catalogue: code page 932, or, with --check, only comparing."""
import sys


def write_or_check(target, text):
    """Writes the text to target as code page 932; with --check on the command line only tells
    whether the file already holds it. Returns the exit status."""
    data = text.encode("cp932")
    if "--check" in sys.argv[1:]:
        same = target.exists() and target.read_bytes() == data
        print("up to date" if same else f"{target} differs from what its tables give")
        return 0 if same else 1
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    print(f"wrote {target}")
    return 0
