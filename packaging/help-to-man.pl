#!/usr/bin/perl
# Writes a program's manual page from its own --help and --version, so the page lists
# exactly the options the program has:
#
#   help-to-man.pl PROGRAM 'WHAT IT DOES' 'MONTH YEAR' EXTRA.roff > PROGRAM.1
#
# What --help is expected to look like (trelvin-render's): "Usage:" lines, then paragraphs
# and groups of options; a group starts with a line ending in ':' at the margin; an option
# line starts with two spaces and a dash, its description in a column of its own, wrapped
# lines indented to that column; a default may stand at the end of a description line,
# after three or more spaces, in parentheses. EXTRA.roff holds sections added at the end.
use strict;
use warnings;

die "usage: help-to-man.pl PROGRAM 'WHAT IT DOES' 'MONTH YEAR' EXTRA.roff\n" unless @ARGV == 4;
my ($program, $what, $date, $extra) = @ARGV;
(my $name = $program) =~ s{.*/}{};

sub run {
    my ($option) = @_;
    open(my $pipe, '-|', $program, $option) or die "help-to-man.pl: cannot run $program: $!\n";
    local $/;
    my $text = <$pipe>;
    close($pipe) or die "help-to-man.pl: $program $option failed\n";
    die "help-to-man.pl: $program $option printed nothing\n" unless defined $text && $text =~ /\S/;
    return $text;
}

# Text for roff: backslashes and leading control characters escaped, option names bold
# with their dashes as minus signs.
sub roff {
    my ($text) = @_;
    $text =~ s/\\/\\e/g;
    $text =~ s{(^|[\s(\[|,])(--?[A-Za-z0-9][A-Za-z0-9-]*)}{
        my ($before, $option) = ($1, $2);
        $option =~ s/-/\\-/g;
        "$before\\fB$option\\fR"
    }ge;
    $text =~ s/^([.'])/\\&$1/mg;
    return $text;
}

# A usage line or an option's tag: option names bold, placeholders (FILE, WxH, DIR/)
# italic, literal values (audio) bold.
sub usage {
    my ($text) = @_;
    return join(' ', map {
        my ($open, $word, $close) = /^(\[?)(.*?)(\]?)$/;
        $word =~ s/\\/\\e/g;
        my $font = $word =~ /^-|^[a-z0-9-]+$/ ? 'B' : 'I';
        $word =~ s/-/\\-/g;
        $word =~ s/\|/|\\:/g;    # a place to break a long list of alternatives
        "$open\\f$font$word\\fR$close"
    } split ' ', $text);
}

my @help = split /\n/, run('--help');
my ($version) = run('--version') =~ /(\d[\w.~+-]*)\s*$/ or die "help-to-man.pl: no version number\n";

# The column the descriptions start in: the most common start of text after an option
# and a gap of two spaces or more.
my %columns;
for (@help) {
    $columns{length($1)}++ if /^(  -\S+(?: \S+)?\s{2,})\S/;
}
my ($column) = sort { $columns{$b} <=> $columns{$a} || $a <=> $b } keys %columns;
die "help-to-man.pl: no options in --help\n" unless defined $column;

my (@synopsis, @description, @options);
my $i = 0;
while ($i < @help && $help[$i] =~ /^(?:Usage:\s*|\s+)(\Q$name\E\b.*)$/) {
    push @synopsis, $1;
    $i++;
}
die "help-to-man.pl: --help does not start with Usage: $name\n" unless @synopsis;

# Blocks of the rest: paragraphs (lines at the margin) and options (each with its wrapped lines).
my @blocks;
for (; $i < @help; $i++) {
    my $line = $help[$i];
    if ($line =~ /^\s*$/) {
        push @blocks, { kind => 'gap' };
    } elsif ($line =~ /^  -/) {
        my ($tag, $text);
        if (length($line) > $column && substr($line, $column - 1, 1) eq ' ' && substr($line, $column, 1) ne ' ') {
            ($tag, $text) = (substr($line, 0, $column), substr($line, $column));
        } else {
            ($tag, $text) = $line =~ /^(.*?\S)(?:\s{2,}(.*))?$/;
        }
        $tag =~ s/^\s+|\s+$//g;
        push @blocks, { kind => 'option', tag => $tag, lines => [defined $text ? $text : ()] };
    } elsif ($line =~ /^\s{4,}\S/ && @blocks && $blocks[-1]{kind} eq 'option') {
        (my $text = $line) =~ s/^\s+//;
        push @{ $blocks[-1]{lines} }, $text;
    } elsif (@blocks && $blocks[-1]{kind} eq 'text') {
        (my $text = $line) =~ s/^\s+//;
        push @{ $blocks[-1]{lines} }, $text;
    } else {
        (my $text = $line) =~ s/^\s+//;
        push @blocks, { kind => 'text', lines => [$text] };
    }
}

# A paragraph ending in ':' right before an option names a group of options.
for my $b (0 .. $#blocks - 1) {
    next unless $blocks[$b]{kind} eq 'text' && $blocks[$b + 1]{kind} eq 'option';
    $blocks[$b]{kind} = 'heading' if $blocks[$b]{lines}[-1] =~ /:$/;
}

# An option's description: wrapped lines joined; a line that carried a default ends a
# sentence, so the next one starts a new line; the defaults follow at the end.
sub option_text {
    my ($lines) = @_;
    my ($text, @defaults, $break) = ('');
    for my $line (@$lines) {
        my $body = $line;
        if ($line =~ /^(.*?\S)?\s{3,}\((.+)\)\s*$/) {
            push @defaults, $2;
            $body = defined $1 ? $1 : '';
        }
        $body =~ s/\s{2,}/ /g;
        next if $body eq '';
        $text .= ($text eq '' ? '' : $break ? "\n.br\n" : "\n") . roff($body);
        $break = $line ne $body;
    }
    $text .= ($text eq '' ? '' : "\n.br\n") . 'Default: ' . roff(join('; ', @defaults)) . '.' if @defaults;
    return $text;
}

(my $title = uc $name) =~ s/-/\\-/g;
(my $escaped_name = $name) =~ s/-/\\-/g;
print ".\\\" Made by packaging/help-to-man.pl from $name --help; do not edit.\n";
print ".TH $title 1 \"$date\" \"Trelvin $version\" \"User Commands\"\n";
print ".SH NAME\n$escaped_name \\- $what\n";
print ".SH SYNOPSIS\n.ad l\n";
print join(".br\n", map { (my $rest = $_) =~ s/^\Q$name\E\s*//; ".B $escaped_name\n" . usage($rest) . "\n" } @synopsis);
print ".ad\n";

# Paragraphs before the first group describe the program; those after the last option
# close the description.
my $first_group = (grep { $blocks[$_]{kind} =~ /^(?:heading|option)$/ } 0 .. $#blocks)[0];
my $last_option = (grep { $blocks[$_]{kind} eq 'option' } 0 .. $#blocks)[-1];
my @paragraphs = grep { $blocks[$_]{kind} eq 'text' && ($_ < $first_group || $_ > $last_option) } 0 .. $#blocks;
print ".SH DESCRIPTION\n";
print join(".PP\n", map { roff(join("\n", @{ $blocks[$_]{lines} })) . "\n" } @paragraphs);

print ".SH OPTIONS\n";
for my $b ($first_group .. $last_option) {
    my $block = $blocks[$b];
    if ($block->{kind} eq 'heading') {
        my $heading = join(' ', @{ $block->{lines} });
        $heading =~ s/:$//;
        my $note;
        ($heading, $note) = ($1, $2) if length($heading) > 40 && $heading =~ /^(.*?)\s+\((.*)\)$/;
        print ".SS ", roff($heading), "\n";
        print ".PP\n", roff(ucfirst($note) . '.'), "\n" if defined $note;
    } elsif ($block->{kind} eq 'option') {
        print ".TP\n", usage($block->{tag}), "\n", option_text($block->{lines}), "\n";
    } elsif ($block->{kind} eq 'text') {
        print ".PP\n", roff(join("\n", @{ $block->{lines} })), "\n";
    }
}

open(my $more, '<', $extra) or die "help-to-man.pl: cannot read $extra: $!\n";
print while <$more>;
