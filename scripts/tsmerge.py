#!/usr/bin/env python3
"""Merges Qt translation files as messages instead of lines.

    tsmerge.py OUT IN1 [IN2 ...]        the union of the inputs' messages into OUT
    tsmerge.py --driver BASE OURS THEIRS   as git's merge driver; writes OURS

Set it up once per clone:
    git config merge.tsmerge.driver "python3 scripts/tsmerge.py --driver %O %A %B"

A message both sides have keeps our translation unless ours is unfinished; messages one side
removed stay (lupdate -no-obsolete tidies them)."""
import sys
import xml.etree.ElementTree as ET


def key(msg):
    src = msg.findtext('source') or ''
    com = msg.findtext('comment') or ''
    return (src, com)


def unfinished(msg):
    tr = msg.find('translation')
    return tr is None or tr.get('type') in ('unfinished', 'obsolete', 'vanished')


def load(path):
    try:
        return ET.parse(path).getroot()
    except Exception as e:
        sys.stderr.write(f'tsmerge: cannot parse {path}: {e}\n')
        return None


def merge(roots):
    base = None
    order = []
    contexts = {}
    for root in roots:
        if root is None:
            continue
        if base is None:
            base = root
        for ctx in root.findall('context'):
            name = ctx.findtext('name')
            if name not in contexts:
                contexts[name] = ([], {})
                order.append(name)
            korder, msgs = contexts[name]
            for msg in ctx.findall('message'):
                k = key(msg)
                if k not in msgs:
                    korder.append(k)
                    msgs[k] = msg
                elif unfinished(msgs[k]) and not unfinished(msg):
                    msgs[k] = msg
    return base, order, contexts


def esc(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace("'", '&apos;').replace('"', '&quot;'))


def write_elem(out, el, indent):
    pad = '    ' * indent
    attrs = ''.join(f' {k}="{esc(v)}"' for k, v in el.attrib.items())
    children = list(el)
    if not children:
        text = el.text or ''
        out.append(f'{pad}<{el.tag}{attrs}>{esc(text)}</{el.tag}>\n')
    else:
        out.append(f'{pad}<{el.tag}{attrs}>\n')
        for c in children:
            write_elem(out, c, indent + 1)
        out.append(f'{pad}</{el.tag}>\n')


def serialise(base, order, contexts):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', '<!DOCTYPE TS>\n']
    attrs = ''.join(f' {k}="{esc(v)}"' for k, v in base.attrib.items())
    out.append(f'<TS{attrs}>\n')
    for name in order:
        korder, msgs = contexts[name]
        out.append('<context>\n')
        out.append(f'    <name>{esc(name)}</name>\n')
        for k in korder:
            write_elem(out, msgs[k], 1)
        out.append('</context>\n')
    out.append('</TS>\n')
    return ''.join(out)


def main():
    args = sys.argv[1:]
    if args and args[0] == '--driver':
        _, ours, theirs = args[1:4]
        roots = [load(ours), load(theirs)]
        if roots[0] is None or roots[1] is None:
            return 1
        dest = ours
    else:
        dest, inputs = args[0], args[1:]
        roots = [load(p) for p in inputs]
    base, order, contexts = merge(roots)
    with open(dest, 'w', encoding='utf-8') as f:
        f.write(serialise(base, order, contexts))
    return 0


if __name__ == '__main__':
    sys.exit(main())
