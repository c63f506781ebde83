#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills translations into i18n/odnotakt_en.ts from a JSON file
{"Context": {"source text": "translation", ...}, ...}, and lists the texts
still without one. The .ts stays as lupdate writes it.

Usage: fill-translations.py [TRANSLATIONS.json] [--ts FILE] [--missing CONTEXT...]"""
import json
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

args = sys.argv[1:]
ts = 'i18n/odnotakt_en.ts'
if '--ts' in args:
    i = args.index('--ts')
    ts = args[i + 1]
    del args[i:i + 2]
missing_only = None
if '--missing' in args:
    i = args.index('--missing')
    missing_only = args[i + 1:]
    del args[i:]
table = {}
for path in args:
    with open(path, encoding='utf-8') as f:
        for ctx, texts in json.load(f).items():
            table.setdefault(ctx, {}).update(texts)

text = open(ts, encoding='utf-8').read()
root = ET.fromstring(text.encode('utf-8'))
filled = 0
out = []
# Rewrite message by message on the text, so that lupdate's layout stays.
pos = 0
for ctx in root.iter('context'):
    name = ctx.find('name').text
    for msg in ctx.iter('message'):
        src = msg.find('source').text or ''
        tr = msg.find('translation')
        if tr.get('type') == 'unfinished':
            t = table.get(name, {}).get(src)
            if t is not None:
                filled += 1
                old = '<source>%s</source>\n        <translation type="unfinished">%s</translation>' % (escape(src, {'"': '&quot;', "'": '&apos;'}), escape(tr.text or '', {'"': '&quot;', "'": '&apos;'}))
                new = '<source>%s</source>\n        <translation>%s</translation>' % (escape(src, {'"': '&quot;', "'": '&apos;'}), escape(t, {'"': '&quot;', "'": '&apos;'}))
                if old not in text:
                    old = old.replace('&apos;', "'").replace('&quot;', '"')
                    new = new.replace('&apos;', "'").replace('&quot;', '"')
                if old in text:
                    text = text.replace(old, new, 1)
                else:
                    print('could not place:', name, repr(src), file=sys.stderr)
            elif missing_only is None or name in missing_only:
                out.append((name, src))
open(ts, 'w', encoding='utf-8').write(text)
print('filled', filled, file=sys.stderr)
if out:
    missing = {}
    for name, src in out:
        missing.setdefault(name, {})[src] = ''
    print(json.dumps(missing, ensure_ascii=False, indent=1))
